/*
 * Packs what the player did into one message and sends it as Msg::kAchievement.
 */
#include "game/foundation/player/AchievementMsg.h"

#include "game/foundation/EventUtil.h"

void AchievementMsg::Send(std::string behavior, std::string target, int num, bool isCover) {
    EventUtil::Send(Msg::kAchievement, AchievementMsg{std::move(behavior), std::move(target), num, isCover});
}
