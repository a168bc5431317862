#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

/// The usage analytics' event names for ads.
namespace UmengDef {

inline constexpr char ADS_CLICK[] = "ads_click";
inline constexpr char ADS_FINISHED[] = "ads_finished";
inline constexpr char kAdsRequest[] = "ads_request";
inline constexpr char kAdsLoadFailed[] = "ads_load_failed";
inline constexpr char kAdsLevel[] = "ads_level";
inline constexpr char kFeedAd[] = "ad_feed";
inline constexpr char kFullScreenAd[] = "ad_interstitial";

/// The event of a video's reward, by the request's analysis type.
extern const engine::OrderedMap<std::string, std::string> UmengAdKey;

}  // namespace UmengDef
