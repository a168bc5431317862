/*
 * Passes purchases, price requests and subscriptions on to one back end, iapImpl, which Initialize
 * creates. The static subscribe and unsubscribe calls first look up the controller, then go on to
 * its members whose names end in an underscore. Until Initialize has run, Purchase does nothing
 * and a subscription is dropped with a log line.
 */
#include "game/services/billing/IAPController.h"

#include "engine/core/Log.h"
#include "game/services/billing/KPWIAPController.h"

namespace zubg_brannock::billing {

namespace {
// Given for every product id until Initialize has run.
constexpr char kPriceWithoutBackEnd[] = "$9.99";
}

REGISTER_COMPONENT(IAPController);

void IAPController::Initialize() {
    // A second call keeps the back end, because replacing it would lose the subscribers that it
    // holds.
    if (iapImpl) return;
    iapImpl = std::make_unique<KPWIAPController>();
    iapImpl->Initialize();
    Log::Info("IAP inited");
}

void IAPController::Purchase(const std::string& productId) {
    if (iapImpl) iapImpl->Purchase(productId);
}

std::string IAPController::GetProductPrice(const std::string& productId) {
    return iapImpl ? iapImpl->GetProductPrice(productId) : kPriceWithoutBackEnd;
}

void IAPController::SubscribePurchaseStates(const Object* owner, PurchaseEventHandler handler) {
    if (IAPController* controller = Instance())
        controller->SubscribePurchaseStates_(owner, std::move(handler));
    else
        Log::Info("SubscribePurchaseStates no instance");
}

void IAPController::UnsubscribePurchaseStates(const Object* owner) {
    if (IAPController* controller = Existing()) controller->UnsubscribePurchaseStates_(owner);
}

void IAPController::SubscribePurchaseStates_(const Object* owner, PurchaseEventHandler handler) {
    if (iapImpl)
        iapImpl->SubscribePurchaseStates(owner, std::move(handler));
    else
        Log::Info("SubscribePurchaseStates_ no implementation");
}

void IAPController::UnsubscribePurchaseStates_(const Object* owner) {
    if (iapImpl) iapImpl->UnsubscribePurchaseStates(owner);
}

}  // namespace zubg_brannock::billing
