/*
 * Moves an achievement from progress to goal, claim and next phase.
 */
#include "game/foundation/player/AchievementDataItem.h"

#include <cmath>

#include "engine/core/Saturate.h"
#include "game/foundation/player/AchievementMsg.h"

using namespace engine;

std::int64_t AchievementDataItem::GetMaxProgress() const {
    if (acDef.maxPhase == 1) return acDef.progress;
    if (acDef.maxPhase != 0) return SaturatingMul(acDef.progress, phase);
    // With a progress of 10, phase 3 asks for 10 * 2^2 = 40 here, but for 10 * 3 = 30 when the
    // phases are limited.
    return SaturatingCast<std::int64_t>(acDef.progress * std::pow(TargetMultiple, phase - 1.0));
}

int AchievementDataItem::GetAwardGold() const {
    return SaturatingCast<int>(acDef.goldAward * std::pow(CoinMultiple, phase - 1.0));
}

bool AchievementDataItem::TimesChange(const AchievementMsg& message) {
    const std::int64_t goal = GetMaxProgress();
    const bool wasShort = progressNum < goal;
    // Counting goes on past the current goal: with 3 phases of 10, it stops only once 30 is
    // reached.
    const bool hasGoalsAhead = acDef.maxPhase == 0 || progressNum < SaturatingMul(acDef.maxPhase, acDef.progress);
    if (message.isCover)
        progressNum = message.num;
    else if (wasShort || hasGoalsAhead)
        progressNum = SaturatingAdd(progressNum, message.num);

    if (wasShort && progressNum < goal) return false;
    // Progress that is replaced can fall and rise again, which must not make a claimed reward claimable anew.
    if (isMaxLevelAndCompleted()) return false;
    rewarded = false;
    accomplished = true;
    // True only for the message that crosses the goal: at 8 of 10, adding 5 gives true, and adding
    // 1 more gives false.
    return wasShort;
}

bool AchievementDataItem::GoNextPhase() {
    if (IsLastPhase()) {
        rewarded = accomplished = true;
        return false;
    }
    phase = SaturatingAdd(phase, 1);
    rewarded = false;
    // Progress is carried over, so the next goal may be met already.
    accomplished = progressNum >= GetMaxProgress();
    return accomplished;
}
