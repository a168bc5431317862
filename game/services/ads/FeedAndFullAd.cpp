/*
 * Picks the frequency table and the saved counter that belong to the kind of stage and ad, and
 * leaves the decision to ResoultAdHelp. OnInit has to copy the tables into the four helpers first,
 * since a helper without rows refuses every ad. The new counter goes back into the player's record
 * through a setter.
 */
#include "game/services/ads/FeedAndFullAd.h"

#include "engine/core/Log.h"
#include "game/foundation/player/PlayerData.h"

REGISTER_COMPONENT(FeedAndFullAd);

void FeedAndFullAd::OnInit() {
    Singleton::OnInit();
    normalFeedAdHelp.config = normalFeedConfig;
    normalFullAdHelp.config = normalFullConfig;
    specialFeedHelp.config = specialFeedConfig;
    specialFullAdHelp.config = specialFullConfig;
}

bool FeedAndFullAd::ShowAd(LevelType levelType, AdType adType) {
    if (levelType == LevelType::None) return false;
    const bool normal = levelType == LevelType::Normal;
    PlayerData* player = PlayerData::Instance();
    // Binds the setter to the player, so that CheckCanShow can write the counter without knowing
    // where it is kept.
    const auto check = [&](const ResoultAdHelp& rule, int counter, void (PlayerData::*store)(int)) {
        const int stage = normal ? player->CurrUnlockGK() : player->SpacialMapLevel();
        return rule.CheckCanShow(stage, player->AdRewardCount(), counter, std::bind_front(store, player));
    };

    if (adType == AdType::Feed) {
        Log::Info(normal ? "CheckFeed normal" : "CheckFeed special");
        return normal ? check(normalFeedAdHelp, player->AdCounter_NormalFeed(), &PlayerData::SetAdCounter_NormalFeed)
                      : check(specialFeedHelp, player->AdCounter_SpecialFeed(), &PlayerData::SetAdCounter_SpecialFeed);
    }
    if (adType == AdType::FullScreen) {
        return normal
                   ? check(normalFullAdHelp, player->AdCounter_NormalFull(), &PlayerData::SetAdCounter_NormalFull)
                   : check(specialFullAdHelp, player->AdCounter_SpecialFull(), &PlayerData::SetAdCounter_SpecialFull);
    }
    // The other kinds of ad have no table, so no counter moves for them.
    return false;
}
