#pragma once

#include <memory>
#include <string>

#include "game/EngineTypes.h"
#include "game/foundation/Singleton.h"
#include "game/services/billing/BaseIAPController.h"

namespace zubg_brannock::billing {

/// Sells the store's products through one back end. A purchase's result reaches the subscribers in a later step.
class IAPController : public ZubGameApi::Singleton<IAPController> {
public:
    void Initialize();
    void Purchase(const std::string& productId);
    std::string GetProductPrice(const std::string& productId);

    /// Has no effect before Initialize. A subscription ends with its owner at the latest.
    static void SubscribePurchaseStates(const Object* owner, PurchaseEventHandler handler);
    template <class Owner>
    static void SubscribePurchaseStates(Owner* owner, void (Owner::*handler)(const IAPProduct&, PurchaseState)) {
        SubscribePurchaseStates(owner, std::bind_front(handler, owner));
    }
    static void UnsubscribePurchaseStates(const Object* owner);
    void SubscribePurchaseStates_(const Object* owner, PurchaseEventHandler handler);
    void UnsubscribePurchaseStates_(const Object* owner);

private:
    std::unique_ptr<BaseIAPController> iapImpl;
};

}  // namespace zubg_brannock::billing
