/*
 * Registers the window's and its rows' components and lists the scene objects that must be bound
 * by name before either can be used.
 */
#include "game/economy/achievements/AchievementRefs.h"

#include "game/screens/common/Toolkit.h"

namespace zubgame::art {

REGISTER_COMPONENT(UIAchievement);
REGISTER_COMPONENT(UIAchievementItem);

void UIAchievement::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, CloseBtn, ScrollRect_, UIAchievementItem_);
}

void UIAchievementItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, ConditionText, ProgressEnergyBar, ProgressText, CoinIcon, BonusCoinText, CollectBtn,
                  CoinBurst);
}

}  // namespace zubgame::art
