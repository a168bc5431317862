#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// What the next level of the video button needs, and gives.
class ADDTextPanel : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> ADDTimesText, CoinMultipleText;
};

/// The same as a level bar. No screen uses this layout yet.
class TVBtnAdditon : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> LVText;
    Ref<Image> EnergyBar;
    Ref<Label> EnergyBarText, NextLVText, MAXLVText;
};

}  // namespace zubgame::art

/// Shows the level of the result screen's video button, whose multiplier grows with the videos watched through it.
class AdButtonController : public Component {
public:
    void Describe(Fields& fields) override;

    void InitAdButton();
    void PlayButtonLevelupEffect();
    void ResetButtonLevelupEffect();
    /// The result screen refreshes the button itself, at the right moment of its animation.
    void SetIgnoreUpgradeEvent(bool ignore) { _ignoreUpgradeEvent = ignore; }

    // Nothing uses these yet.
    bool IgnoreUpgradeEvent() const { return _ignoreUpgradeEvent; }
    /// For the level-bar layout.
    void InitAdButton_();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAdButtonLevelChanged(const Message& message);
    void OnAdButtonExpChanged(const Message& message) { OnAdButtonLevelChanged(message); }

    Ref<zubgame::art::TVBtnAdditon> _adButton;
    Ref<Label> _textAdMulti;
    bool _ignoreUpgradeEvent = false;
    Ref<SceneObject> _effAdButtonLevelup;
    Ref<zubgame::art::ADDTextPanel> _adTextPanel;
};
