#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The parts of the achievement window.
class UIAchievement : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> CloseBtn;
    Ref<SceneObject> ScrollRect_;
    Ref<SceneObject> UIAchievementItem_;
};

/// The parts of one of its rows.
class UIAchievementItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> ConditionText;
    Ref<Image> ProgressEnergyBar;
    Ref<Label> ProgressText;
    Ref<Image> CoinIcon;
    Ref<Label> BonusCoinText;
    Ref<Button> CollectBtn;
    Ref<SceneObject> CoinBurst;
};

}  // namespace zubgame::art
