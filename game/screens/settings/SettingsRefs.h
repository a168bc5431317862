#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The parts of the settings window.
class UISetting : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> BtnClose;
    Ref<Toggle> ToggleSound, ToggleShake;
    Ref<Dropdown> DropdownLanguage;
    Ref<Label> TextVersion;
    Ref<SceneObject> PasswordPanel;
    Ref<Button> PasswordBtnOK;
    Ref<InputField> PasswordInput;
    /// Invisible, over the version.
    Ref<Button> ShowPasswordPanelBtn;
};

/// The parts of the rating prompt.
class UITipsEvaluationWindow : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> CloseBtn, YesBtn, NoBtn;
    Ref<SceneObject> Step1, Step2;
    Ref<Button> EvaluationBT;
    Ref<SceneObject> RewardItem;
};

}  // namespace zubgame::art
