/*
 * Binds the parts of the settings window and of the rating prompt to named fields, so that
 * SettingWindow and RateTipWindow can reach them through typed references.
 */
#include "game/screens/settings/SettingsRefs.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace zubgame::art {

REGISTER_COMPONENT(UISetting);
REGISTER_COMPONENT(UITipsEvaluationWindow);

// The parts are declared as required because SettingWindow uses them without testing for null. The
// names are strings of their own: renaming a member does not change the name that is asked for.
void UISetting::Describe(Fields& fields) {
    fields.Required("BtnClose", BtnClose);
    fields.Required("ToggleSound", ToggleSound);
    fields.Required("ToggleShake", ToggleShake);
    fields.Required("DropdownLanguage", DropdownLanguage);
    fields.Required("TextVersion", TextVersion);
    fields.Required("PasswordPanel", PasswordPanel);
    fields.Required("PasswordBtnOK", PasswordBtnOK);
    fields.Required("PasswordInput", PasswordInput);
    fields.Required("ShowPasswordPanelBtn", ShowPasswordPanelBtn);
}

void UITipsEvaluationWindow::Describe(Fields& fields) {
    fields.Required("CloseBtn", CloseBtn);
    fields.Required("YesBtn", YesBtn);
    fields.Required("NoBtn", NoBtn);
    fields.Required("Step1", Step1);
    fields.Required("Step2", Step2);
    fields.Required("EvaluationBT", EvaluationBT);
    fields.Required("RewardItem", RewardItem);
}

}  // namespace zubgame::art
