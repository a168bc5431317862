#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/services/billing/IAPProduct.h"

namespace zubg_brannock::billing {

/// A way to pay, and the subscribers to its results. This base sells nothing.
class BaseIAPController : public engine::Object {
public:
    virtual void Initialize() {}
    virtual void Purchase(const std::string& /*productId*/) {}
    virtual std::string GetProductPrice(const std::string& /*productId*/) { return {}; }

    void SubscribePurchaseStates(const Object* owner, PurchaseEventHandler handler) {
        purchaseHandles.Connect(owner, std::move(handler));
    }
    void UnsubscribePurchaseStates(const Object* owner) { purchaseHandles.Disconnect(owner); }
    void DispatchPurchaseState(const IAPProduct& product, PurchaseState state) { purchaseHandles.Emit(product, state); }

private:
    engine::Signal<const IAPProduct&, PurchaseState> purchaseHandles;
};

}  // namespace zubg_brannock::billing
