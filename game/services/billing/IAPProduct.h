#pragma once

#include <functional>
#include <string>

enum class PurchaseState { Complete, Failed, Cancelled };

/// A product of the store. A purchase's result names only the id, which is empty when nothing was being bought.
class IAPProduct {
public:
    const std::string& ProductId() const { return productId_; }
    void SetProductId(std::string id) { productId_ = std::move(id); }

    // Not used yet.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Price() const { return price_; }
    void SetPrice(std::string price) { price_ = std::move(price); }

private:
    std::string productId_;
    std::string name_;
    std::string price_;
};

using PurchaseEventHandler = std::function<void(const IAPProduct&, PurchaseState)>;

/// The store's ids of what the shop sells for money.
namespace StoreProduct {

inline constexpr char kCoins[] = "com.zub.qm.tarnwick_coin1";
inline constexpr char kMage[] = "com.zub.qm.tarnwick_magelv3";
inline constexpr char kPaladin[] = "com.zub.qm.tarnwick_paladinlv3";
inline constexpr char kGift[] = "com.zub.qm.tarnwick_gift";

}  // namespace StoreProduct
