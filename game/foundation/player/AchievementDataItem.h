#pragma once

#include <cstdint>

#include "game/foundation/tables/TableRecords.h"

struct AchievementMsg;

/// The player's progress on one achievement, saved with the row that it began under.
struct AchievementDataItem {
    /// How the goal of an endless achievement, and the reward of any, grow from phase to phase.
    static constexpr int TargetMultiple = 2;
    static constexpr double CoinMultiple = 1.5;

    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("acDef", acDef);
        fields.Optional("progressNum", progressNum);
        fields.Optional("rewarded", rewarded);
        fields.Optional("accomplished", accomplished);
        fields.Optional("phase", phase);
        fields.Optional("invisible", invisible);
    }

    /// The goal and the reward of the current phase.
    std::int64_t GetMaxProgress() const;
    int GetAwardGold() const;
    bool IsClaimable() const { return accomplished && !rewarded; }
    bool isMaxLevelAndCompleted() const { return IsLastPhase() && rewarded && accomplished; }

    // These two return true when a goal has just been reached, which the caller announces.

    [[nodiscard]] bool TimesChange(const AchievementMsg& message);
    /// After a claim.
    [[nodiscard]] bool GoNextPhase();

    AchievementData acDef;
    std::int64_t progressNum = 0;
    bool rewarded = false;
    bool accomplished = false;
    int phase = 1;
    bool invisible = false;  ///< Not used yet.

private:
    bool IsLastPhase() const { return acDef.maxPhase != 0 && phase >= acDef.maxPhase; }
};
