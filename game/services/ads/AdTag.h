#pragma once

/// Who asked for a rewarded video. Every event of the request carries the tag back.
namespace AdTag {

inline constexpr char kOpenCell[] = "Lattice";
inline constexpr char kDoubleOffer[] = "DoubleClick";
inline constexpr char kVictoryMultiplier[] = "resultWindow";
inline constexpr char kUnlockSoldier[] = "unlockSoldier";
inline constexpr char kCardReroll[] = "card";
inline constexpr char kShopFree[] = "free";
/// Followed by the item's order.
inline constexpr char kShopDailyPrefix[] = "daily";
inline constexpr char kGiftBox[] = "BoxAward";

// These four are their requests' analysis types too.
inline constexpr char kDefeatCoins[] = "ad_lost_coin";
inline constexpr char kDefeatSoldier[] = "ad_lost_card";
inline constexpr char kOfflineDouble[] = "doubleOffLineReword";
inline constexpr char kAltarRefresh[] = "altar_refresh";

}  // namespace AdTag
