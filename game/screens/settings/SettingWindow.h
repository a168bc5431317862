#pragma once

#include "game/screens/BaseWindow.h"

namespace zubgame::art {
class UISetting;
}

/// Sound, vibration, language and the version. Five quick taps on the version lead to the developer panel, for those
/// who know the remote configuration's password.
class SettingWindow : public BaseWindow {
public:
    void Open() override;
    void Close() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    static void SwitchSound(bool on);
    static void SwitchVibration(bool on);
    void CountTap();
    Routine RequestPassword();
    void CheckPassword();

    Ref<zubgame::art::UISetting> setting;
    Ref<Toggle> toggleSound, toggleShake;
    Ref<Dropdown> dropLanguage;
    Ref<Label> text_Vession;

    /// A series of taps is running: their number, and the seconds since the last.
    bool startTimer = false;
    int mouseNum = 0;
    float timeSpend = 0;
    /// The password is asked for once in a run.
    bool requestPs = false;
};
