#pragma once

#include "game/EngineTypes.h"

namespace zubgame::art {
class UITipsEvaluationWindow;
}

/// Asks, in two steps, for a rating in the store, and thanks with coins. No screen opens it yet.
class RateTipWindow : public Component {
public:
    static void OpenRateWindow();

private:
    void OnCreated() override;
    void ShowStep(int step);
    void Dismiss();
    void Rate();

    Ref<zubgame::art::UITipsEvaluationWindow> window;
    /// From then on no button acts.
    bool _rateStarted = false;
};
