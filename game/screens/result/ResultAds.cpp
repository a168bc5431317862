/*
 * Decides which ads accompany a result and shows them. Each kind must pass its switch in
 * SDK_Pramater and then a rule that depends on whether the level is special. For the feed the two
 * steps are split: the caller asks ShouldShowFeedAd first and hands ShowFeedAndFullScreen an
 * anchor only after a yes, since the feed is not checked again there.
 */
#include "game/screens/result/ResultAds.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/screens/UICamera.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Toolkit.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/FeedAndFullAd.h"
#include "game/services/ads/SDK_Pramater.h"

using namespace zubdemo::vorn;

namespace {

bool RuleAllows(bool isSpecial, AdType type) {
    return FeedAndFullAd::Instance()->ShowAd(
        isSpecial ? FeedAndFullAd::LevelType::Special : FeedAndFullAd::LevelType::Normal, type);
}

}  // namespace

bool ResultAds::ShouldShowFeedAd(bool isSpecial) {
    if (!SDK_Pramater::enableFeedAds) return false;
    const bool loaded = AdController::Instance()->IsFeedAdLoaded();
    // On a normal level the rule is asked only when a feed is loaded; on a special level it is
    // asked either way, so its answer can be logged.
    if (!isSpecial) return loaded && RuleAllows(false, AdType::Feed);
    const bool allowed = RuleAllows(true, AdType::Feed);
    Log::Info("<color=green> 特殊关卡Feed {0}</color>", allowed);
    return loaded && allowed;
}

void ResultAds::ShowFeedAndFullScreen(bool isSpecial, const Button* feedAnchor) {
    if (feedAnchor) {
        const Vec3 corner = UICamera::CurrUICamera()->WorldToScreen(UiRect::Of(feedAnchor->Owner())->WorldCorners()[0]);
        UIUtil::Instance()->ShowFeedAd(isSpecial ? "AdCounter_SpecialFeed" : "AdCounter_NormalFeed",
                                       {corner.x, corner.y, 0, 0});
    }
    // The full-screen ad is decided on its own, with or without a feed anchor.
    if (!SDK_Pramater::enableFullscreenAds) return;
    const bool allowed = RuleAllows(isSpecial, AdType::FullScreen);
    Log::Info(isSpecial ? "<color=green> 特殊关卡Full{0}</color>" : "<color=green> 普通关卡Full {0}</color>", allowed);
    if (allowed) UIUtil::Instance()->ShowFullScreenAd(isSpecial ? "AdCounter_SpecialFull" : "AdCounter_NormalFull");
}
