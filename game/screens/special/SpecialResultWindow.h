#pragma once

#include "game/screens/BaseWindow.h"

namespace zubgame::art {
class UIBattleResultPanel;
}

/// Ends a special challenge. A victory stamps the boss as passed and leads on to the carousel; a defeat offers another
/// try. The reward is already in the battle's tally, which the window only shows and hands over.
class SpecialResultWindow : public BaseWindow {
public:
    using BaseWindow::Open;
    void Open(bool isVictory);
    void Close() override;

private:
    void OnAttached() override;
    void _Reset();
    void ShowFeedAndFullScreen() const;

    // The steps of a victory, and then those of a defeat. Each starts the next.
    void AwaitVictory();
    void ShowVictory();
    void StampAndShowReward();
    void ShowDefeat();
    void OfferAnotherTry();

    void OnQuitClick();
    void OnAgainClick();

    Ref<zubgame::art::UIBattleResultPanel> parts_;
    Ref<SceneObject> VictorCoinPoint;
    /// The battle's coin counter.
    Ref<SceneObject> coinTransform;
    bool victory = false;
};
