#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/core/RunState.h"

/// The ad network's ids of the places that offer a video.
namespace AdPlacement {

/// Also serves every request that names no placement.
inline constexpr char kOpenCell[] = "e4ead3a595e";
inline constexpr char kCardReroll[] = "e4ead40a12b";
inline constexpr char kDoubleCoins[] = "e4ead4385c8";
inline constexpr char kDoubleSpeed[] = "e4ead6b81a5";
inline constexpr char kVictoryMultiplier[] = "e4ead6e7bd1";
inline constexpr char kUnlockSoldier[] = "e4ead70a4d3";
inline constexpr char kShopDaily[] = "e4ead7342d8";
inline constexpr char kShopCoins[] = "e4ead75d833";
inline constexpr char kShopSoldierRow1[] = "e4ead7942af";
inline constexpr char kShopSoldierRow2[] = "e4ead7b78ef";
/// Shared by the gift box and the altar's refresh.
inline constexpr char kOfflineDouble[] = "e511a8c246e";

}  // namespace AdPlacement

/// The outside services' parameters that are no secret. Accounts and keys are in ServiceAccounts.
namespace SDK_Pramater {

inline constexpr std::array<const char*, 11> SigmobPlacements = {
    AdPlacement::kOpenCell,        AdPlacement::kCardReroll,        AdPlacement::kDoubleCoins,
    AdPlacement::kDoubleSpeed,     AdPlacement::kVictoryMultiplier, AdPlacement::kUnlockSoldier,
    AdPlacement::kShopDaily,       AdPlacement::kShopCoins,         AdPlacement::kShopSoldierRow1,
    AdPlacement::kShopSoldierRow2, AdPlacement::kOfflineDouble,
};

inline engine::RunStatic<bool> enableFeedAds{false};
inline engine::RunStatic<bool> enableFullscreenAds{false};
inline constexpr bool enableIAP = true;

/// The ad source that analytics reports.
inline constexpr char AD_Platform[] = "sigmob";
inline constexpr char Umeng_channel[] = "google";

// Not used yet.

/// What each placement is for, as it is registered with the network.
extern const engine::OrderedMap<std::string_view, std::string_view> SIGMOB_ADS;
inline constexpr char Douyin_AppId[] = "";
inline constexpr char Douyin_codeID[] = "";
inline constexpr char Douyin_AppName[] = "";
inline constexpr char Douyin_AppChannel[] = "";
inline constexpr char FeedAdCode[] = "";
inline constexpr char FullscreeAdCode[] = "";
std::string GetDouyinAppid();

}  // namespace SDK_Pramater
