#pragma once

#include <functional>

#include "engine/core/RunState.h"
#include "game/EngineTypes.h"

namespace zubgame::art {
class UITipsWindow;
}

/// Why a sale at the altar is questioned.
enum class TipType { AltarHighLevel, LowPower, MaxConfine };

/// The yes-or-no dialog, with a box by which the player silences a tip for the rest of the run.
class TipsManager : public Component {
public:
    using Action = std::function<void()>;

    /// Whether each tip is still shown.
    static inline RunStatic<bool> AltarHighLevelToggle{true}, LowPowerToggle{true}, MaxConfineToggle{true};

    /// With one button, closing the dialog counts as its ok.
    void ShowTipItem(bool showToggle, bool twoButtons, TipType type, Action ok, Action no);

private:
    void CloseTipWindow();

    Ref<zubgame::art::UITipsWindow> TipItem;
    TipType CurrentType = TipType::AltarHighLevel;
};
