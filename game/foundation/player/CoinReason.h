#pragma once

/// Why coins were gained or spent, as analytics is told.
namespace CoinReason {

inline constexpr char kCostDrawCard[] = "COINCOST_DRAW_CARD";
inline constexpr char kCostGeneralLevel[] = "COINCOST_GENERAL_LEVEL";
inline constexpr char kCostGridUnlock[] = "COINCOST_GRID_UNLOCK";
inline constexpr char kGetAchievement[] = "COINGET_ACHIEVEMENT";
inline constexpr char kGetFight[] = "COINGET_FIGHT";
inline constexpr char kGetShopAd[] = "COINGET_SHOP_AD";
inline constexpr char kGetShopGift[] = "COINGET_SHOP_GIFT";
inline constexpr char kGetShopPurchase[] = "COINGET_SHOP_PURCHASE";

}  // namespace CoinReason
