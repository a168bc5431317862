#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/Singleton.h"
#include "game/foundation/player/AchievementMsg.h"

struct AchievementDataItem;

/// Counts what the player does towards the achievements, announces the goals that are reached, and pays the rewards.
class AchievementController : public Singleton<AchievementController>, public AchievementKeys {
public:
    /// The player record's own list. It stays in the table's order, which is how new rows are recognised.
    static std::vector<AchievementDataItem>& achievementDataItemList();
    /// Null, with a line in the log, when no row counts this.
    static AchievementDataItem* FindItemByBehaviorAndTarget(std::string_view behavior, std::string_view target);
    /// A reward is waiting.
    static bool CanShowRed();

    /// Pays the reward and begins the next phase. Does nothing unless the achievement is claimable.
    void GetReward(const AchievementDataItem& shown);

    /// Sorts the list for display: claimable achievements first, and finished ones last.
    void SortList();
    /// As of the last sort; null outside the list.
    const AchievementDataItem* SortedItem(int index) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void InitData();
    void OnAchievementEvent(const Message& message);
    void RefreshRedDotSoon();

    /// Positions in the list.
    std::vector<std::size_t> displayOrder_;
};
