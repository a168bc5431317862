/*
 * Carries the game's calls to the publisher's platform and brings the pay results back.
 * KpwJavaClass fetches the platform on Android and keeps it in _kpw, which the other calls share.
 * An order leaves through Purchase; its answer arrives in the callback that Init registers, moves
 * to the main thread there, and reaches the subscribers through OnPayResult and payResultCb.
 */
#include "game/services/QuimoraSDK.h"

#include <nlohmann/json.hpp>

#include "device/Device.h"
#include "device/PublisherPlatform.h"
#include "engine/core/MainThread.h"

namespace {

/// The platform's number for paying through the device's store.
constexpr int kStorePayment = 53;

// Gives a compact array of strings: {"level", "3"} becomes ["level","3"]. Bytes that are not valid
// UTF-8 are replaced, where the library's default handler would throw.
std::string ToJsonArray(const QuimoraSDK::Record& record) {
    return nlohmann::json(record).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

REGISTER_COMPONENT(QuimoraSDK);

void QuimoraSDK::Init() {
    device::PublisherPlatform* platform = KpwJavaClass();
    if (!platform) return;
    // The platform calls from its own thread, perhaps when this object is long gone.
    platform->setPayCallback([this, owner = GetHandle()](const std::string& data) {
        MainThread::Post(owner, [this, data] { OnPayResult(data); });
    });
    platform->initDc();
}

device::PublisherPlatform* QuimoraSDK::KpwJavaClass() {
    if (!_kpw && device::IsAndroid()) _kpw = device::Current().publisher;
    return _kpw.get();
}

void QuimoraSDK::SetGameUserLevel(const std::string& level) {
    if (auto* platform = KpwJavaClass()) platform->setGameLevel(level);
}

std::string QuimoraSDK::GetUserId() {
    auto* platform = KpwJavaClass();
    return platform ? platform->getUserId() : "";
}

std::optional<std::string> QuimoraSDK::GetPrice(const std::string& productId) {
    return _kpw ? _kpw->getPrice(productId) : std::nullopt;
}

bool QuimoraSDK::Purchase(const std::string& productId) {
    if (_kpw) _kpw->callPay(kStorePayment, productId, "");
    return _kpw != nullptr;
}

void QuimoraSDK::DC(const Record& logMap, const std::optional<Record>& extractMap) {
    // A missing extractMap goes out as an empty string, while one without entries goes out as
    // "[]".
    if (_kpw) _kpw->dc(ToJsonArray(logMap), extractMap ? ToJsonArray(*extractMap) : "");
}

void QuimoraSDK::SubscribePayResult(const Object* owner, OnQMPayResult handler) {
    payResultCb.Connect(owner, std::move(handler));
}

void QuimoraSDK::UnsubcribePayResult(const Object* owner) {
    payResultCb.Disconnect(owner);
}

void QuimoraSDK::OnPayResult(const std::string& data) {
    MainThread::Post(GetHandle(), [this, data] { payResultCb.Emit(data); });
}
