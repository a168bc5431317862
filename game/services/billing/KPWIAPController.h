#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "game/services/billing/BaseIAPController.h"

namespace zubg_brannock::billing {

/// Pays through the publisher's platform. Its results do not name their product, so each counts for the latest
/// purchase.
class KPWIAPController : public BaseIAPController {
public:
    void Initialize() override;
    void Purchase(const std::string& productId) override;
    std::string GetProductPrice(const std::string& productId) override;

private:
    using PriceList = engine::OrderedMap<std::string, std::string>;

    void OnPayResult(const std::string& data);
    void OnPayResult_Android(const std::string& data);
    void EndPurchase(PurchaseState state);

    /// Empty between purchases.
    std::string currProdId_;
    /// What the shop shows when the platform names no price.
    static const PriceList INITIAL_PRICES;
    /// Goes before INITIAL_PRICES; nothing is listed yet.
    static const PriceList PRICES;
};

}  // namespace zubg_brannock::billing
