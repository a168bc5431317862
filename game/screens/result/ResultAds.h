#pragma once

#include "game/EngineTypes.h"

/// The feed and full-screen ads that may accompany a result screen. The shipped switches allow neither.
namespace ResultAds {

/// Counts the result towards the feed's rhythm.
bool ShouldShowFeedAd(bool isSpecial);
/// The feed goes to the bottom left corner of `feedAnchor`; null for no feed.
void ShowFeedAndFullScreen(bool isSpecial, const Button* feedAnchor);

}  // namespace ResultAds
