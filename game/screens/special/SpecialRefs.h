#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The parts of the carousel of challenges.
class UIBattle : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> CloseBtn, leftBtn, rightBtn;
    Ref<ScrollView> ScrollRect;
    Ref<Label> BattleStageText;
};

/// The parts of one entry of the carousel.
class UIBattleItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> TitleText, BossText, BossInfoText, CoinText, PowerText;
    Ref<Image> ShowBattleImage, ModeImage, BossIcon;
    Ref<Button> BattleBtn;
    Ref<SceneObject> BossPanel, UnLockIcon, PassedIcon, flag, scaleObj;
};

/// The parts of a challenge's result screen.
class UIBattleResultPanel : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> VictoryItem, VictoryPanel, VictoryEffct, LoseItem, LosePanel;
    Ref<Image> VictoryBossIcon, LoseBossIcon;
    Ref<CanvasGroup> PassedIcon;
    Ref<Label> VictoryTitleText, VictoryBossText, PassedText, CoinText, LoseTitleText, LoseBossText, LoseText;
    Ref<Button> OKBtn, QuitBtn, AgainBtn;
};

}  // namespace zubgame::art
