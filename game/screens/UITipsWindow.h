#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The parts of a yes-or-no dialog.
class UITipsWindow : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> CloseBtn, YesBtn, NoBtn;
    Ref<Label> TipsText;
    /// Null in a dialog that cannot be switched off.
    Ref<Toggle> TipsToggle;
};

}  // namespace zubgame::art
