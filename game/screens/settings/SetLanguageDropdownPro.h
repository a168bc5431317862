#pragma once

#include "game/EngineTypes.h"

/// Makes the dropdown beside it show and choose the language.
class SetLanguageDropdownPro : public Component {
    void OnEnabled() override;
    void OnValueChanged(int index);

    Ref<Dropdown> dropdown_;
};
