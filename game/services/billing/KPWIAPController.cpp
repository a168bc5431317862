/*
 * Starts purchases through QuimoraSDK and turns the platform's JSON answers into purchase states
 * for the subscribers. Purchase notes the product id, and EndPurchase later joins it to the result
 * and dispatches both. Initialize has to come first, because it subscribes to the answers.
 */
#include "game/services/billing/KPWIAPController.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/OutsideJson.h"
#include "game/services/QuimoraSDK.h"

namespace zubg_brannock::billing {

namespace {

constexpr char kPriceOfUnknownProduct[] = "$0.99";

// An exception is logged and becomes nullopt, so that GetProductPrice can go on to its own lists.
std::optional<std::string> PlatformPrice(const std::string& productId) {
    try {
        return QuimoraSDK::Instance()->GetPrice(productId);
    } catch (const std::exception& error) {
        Log::Warning("The platform names no price for {0}: {1}", productId, error.what());
        return std::nullopt;
    }
}

}  // namespace

const KPWIAPController::PriceList KPWIAPController::INITIAL_PRICES = {
    {StoreProduct::kCoins, "$1.99"},
    {StoreProduct::kMage, "$3.99"},
    {StoreProduct::kPaladin, "$3.99"},
    {StoreProduct::kGift, "$4.99"},
};
const KPWIAPController::PriceList KPWIAPController::PRICES;

void KPWIAPController::Initialize() {
    QuimoraSDK::Instance()->SubscribePayResult(this, [this](const std::string& data) { OnPayResult(data); });
}

void KPWIAPController::Purchase(const std::string& productId) {
    // Set before the platform is called, so that an answer arriving during the call would find its
    // product.
    currProdId_ = productId;
    // The player waits behind a cover for a result, and no platform is going to send one.
    if (!QuimoraSDK::Instance()->Purchase(productId))
        MainThread::Post(GetHandle(), [this] { EndPurchase(PurchaseState::Failed); });
}

// The first price found wins. Without one from the platform, kMage gives $3.99 from
// INITIAL_PRICES, and an id in neither list gives $0.99.
std::string KPWIAPController::GetProductPrice(const std::string& productId) {
    if (const auto price = PlatformPrice(productId)) return *price;
    for (const PriceList* list : {&PRICES, &INITIAL_PRICES})
        if (const std::string* price = list->Find(productId)) return *price;
    return kPriceOfUnknownProduct;
}

void KPWIAPController::OnPayResult(const std::string& data) {
    OnPayResult_Android(data);
}

void KPWIAPController::OnPayResult_Android(const std::string& data) {
    const std::string result = OutsideJson(data).Text("result").value_or("");
    Log::Info("OhMy: {0}", result);
    if (result == "success") {
        EndPurchase(PurchaseState::Complete);
    } else if (result == "failure") {
        Log::Info("DispatchPurchaseState-->");
        EndPurchase(PurchaseState::Failed);
        Log::Info("<--DispatchPurchaseState");
    } else if (result == "abort") {
        EndPurchase(PurchaseState::Cancelled);
    }
}

void KPWIAPController::EndPurchase(PurchaseState state) {
    IAPProduct product;
    // The id is taken out before the dispatch, so a handler that starts another purchase keeps its
    // new id.
    product.SetProductId(std::exchange(currProdId_, {}));
    DispatchPurchaseState(product, state);
}

}  // namespace zubg_brannock::billing
