#pragma once

#include "game/EngineTypes.h"
#include "game/foundation/player/AchievementDataItem.h"

namespace zubgame::art {
class UIAchievementItem;
}

/// A row of the achievement window: the goal, the progress, the reward and the button that collects it.
class AchievementUIItem : public Component {
public:
    /// Shows `currdata`.
    void Init();

    AchievementDataItem currdata;

private:
    void OnCreated() override;
    void OnGetBtnClick();

    Ref<zubgame::art::UIAchievementItem> parts_;
    Tween burstEnd_;
};
