/*
 * Answers price and payment requests from the test store's settings, and sends records to the
 * analytics file.
 */
#include "device/standin/StandInPublisher.h"

#include "device/standin/AnalyticsFile.h"
#include "device/standin/ServiceThread.h"
#include "device/standin/Sheet.h"
#include "device/standin/StandIns.h"
#include "device/standin/TestProduct.h"

namespace device {

void StandInPublisher::setGameLevel(const std::string& level) {
    file_->Append("publisher", "game_level", {{"label", level}});
}

std::optional<std::string> StandInPublisher::getPrice(const std::string& productId) {
    const auto product = TestProduct::Find(productId);
    // An unknown product and a broken store look alike to the caller: no price.
    if (!product || StandIns().store == StoreMode::Broken) return std::nullopt;
    return product->price;
}

void StandInPublisher::callPay(int /*payType*/, const std::string& productId, const std::string& /*extra*/) {
    // Copies the callback, so a payment in progress keeps the one it began with. On success the
    // callback receives {"result":"success"}.
    const auto report = [callback = payCallback_](const std::string& result) {
        if (callback) CallOnServiceThread([&] { callback(R"({"result":")" + result + R"("})"); });
    };
    // A product without a price, or a sheet already on screen, fails at once without opening
    // another.
    if (!getPrice(productId) || Sheet::IsOpen()) return report("failure");
    Sheet::Open("TestStore", productId, [report](bool confirmed) { report(confirmed ? "success" : "abort"); });
}

void StandInPublisher::dc(const std::string& log, const std::string& extra) {
    file_->AppendRecord(log, extra);
}

}  // namespace device
