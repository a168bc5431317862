/*
 * Keeps a dropdown and the current language in step, in both directions. Enabling copies the
 * language into the dropdown; a choice there sets the language.
 */
#include "game/screens/settings/SetLanguageDropdownPro.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"

REGISTER_COMPONENT(SetLanguageDropdownPro);

void SetLanguageDropdownPro::OnEnabled() {
    dropdown_ = Owner()->GetComponent<Dropdown>();
    if (!dropdown_) return;
    // The handler is off while the value is set, and a repeated enabling leaves one connection
    // rather than two.
    dropdown_->onChanged.Disconnect(this);
    dropdown_->SetValue(Localization::CurrentLanguageIndex());
    dropdown_->onChanged.Connect(this, &SetLanguageDropdownPro::OnValueChanged);
}

void SetLanguageDropdownPro::OnValueChanged(int index) {
    // A dropdown with nothing chosen reports -1: that is the first option.
    if (index < 0) {
        index = 0;
        dropdown_->SetValue(index);
    }
    const auto& options = dropdown_->Options();
    // An index past the end fails the first test and gives English.
    const bool chinese = index < std::ssize(options) && options[index] == "简体中文";
    Localization::SetCurrentLanguage(chinese ? Localization::kChinese : Localization::kEnglish);
}
