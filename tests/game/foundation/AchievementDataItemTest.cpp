#include "game/foundation/player/AchievementDataItem.h"

#include <gtest/gtest.h>

#include "game/foundation/player/AchievementMsg.h"

namespace tests {
namespace {

AchievementDataItem Item(int maxPhase, int phase = 1) {
    return {.acDef = {.progress = 10, .maxPhase = maxPhase, .goldAward = 100}, .phase = phase};
}

TEST(AchievementDataItemTest, GoalsAndRewardsGrowAndStopAtTheirLimits) {
    EXPECT_EQ(Item(5, 4).GetMaxProgress(), 40);
    EXPECT_EQ(Item(0, 4).GetMaxProgress(), 80);
    EXPECT_EQ(Item(0, 4).GetAwardGold(), 337);
    EXPECT_EQ(Item(0, 70).GetMaxProgress(), INT64_MAX);
    EXPECT_EQ(Item(0, 70).GetAwardGold(), INT32_MAX);
}

TEST(AchievementDataItemTest, ALargeStepOpensPhaseAfterPhaseUntilTheLast) {
    AchievementDataItem item = Item(2);
    EXPECT_FALSE(item.TimesChange({.num = 9}));
    EXPECT_TRUE(item.TimesChange({.num = 1}));
    EXPECT_FALSE(item.TimesChange({.num = 15}));
    EXPECT_FALSE(item.TimesChange({.num = 15}));
    EXPECT_EQ(item.progressNum, 25);

    EXPECT_TRUE(item.GoNextPhase());
    EXPECT_TRUE(item.IsClaimable());
    EXPECT_FALSE(item.GoNextPhase());
    EXPECT_TRUE(item.isMaxLevelAndCompleted());
}

TEST(AchievementDataItemTest, ProgressThatFallsKeepsItsClaimButNeverEarnsItTwice) {
    AchievementDataItem item = Item(1);
    EXPECT_TRUE(item.TimesChange({.num = 10, .isCover = true}));
    EXPECT_FALSE(item.TimesChange({.num = 3, .isCover = true}));
    EXPECT_TRUE(item.IsClaimable());

    EXPECT_FALSE(item.GoNextPhase());
    EXPECT_FALSE(item.TimesChange({.num = 10, .isCover = true}));
    EXPECT_FALSE(item.IsClaimable());
}

}  // namespace
}  // namespace tests
