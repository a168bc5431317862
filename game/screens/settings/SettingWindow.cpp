/*
 * Runs the settings window: two switches that are saved as they change, a language choice that is
 * announced to the rest of the game, and a hidden way to a password panel. Open has to come before
 * the first frame, since OnFirstFrame connects its handlers through the references that Open
 * fetches. CountTap only records a tap; OnFrame judges the series and starts the routine that
 * shows the panel.
 */
#include "game/screens/settings/SettingWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/MainController.h"
#include "game/foundation/Messages.h"
#include "game/foundation/remote/RemoteControll.h"
#include "game/foundation/save/Sav.h"
#include "game/foundation/save/SaveDataEnum.h"
#include "game/screens/AudioController.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/settings/SettingsRefs.h"

using remotecontroll::RemoteControll;

namespace {

constexpr int kTapsToUnlock = 5;
constexpr float kLongestTapGap = 1;

}  // namespace

REGISTER_COMPONENT(SettingWindow);

void SettingWindow::Open() {
    setting = Owner()->RequireComponent<zubgame::art::UISetting>();
    toggleSound = setting->ToggleSound;
    toggleShake = setting->ToggleShake;
    dropLanguage = setting->DropdownLanguage;
    text_Vession = setting->TextVersion;
    Owner()->SetActive(true);
}

void SettingWindow::Close() {
    Owner()->SetActive(false);
    WindowsManager::_instance()->SetStageActive(false);
    BaseWindow::Close();
}

void SettingWindow::OnFirstFrame() {
    setting->BtnClose->onClick.Connect(this, &SettingWindow::Close);
    setting->ShowPasswordPanelBtn->onClick.Connect(this, &SettingWindow::CountTap);
    setting->PasswordBtnOK->onClick.Connect(this, &SettingWindow::CheckPassword);
    toggleSound->onChanged.Connect(this, &SwitchSound);
    toggleShake->onChanged.Connect(this, &SwitchVibration);
    // The dropdown's own component has switched the language by then.
    dropLanguage->onChanged.Connect(this, [](int) { EventUtil::Send(Msg::kGkChange); });

    // Without a saved value both switches start as on.
    toggleSound->SetOn(Sav::Get(SaveDataEnum::kSound, true));
    toggleShake->SetOn(Sav::Get(SaveDataEnum::kShake, true));
    // "v1.2.0" reads the same in every language, so the label need not follow a change of language.
    text_Vession->SetText(Format("v{0}", Application::Version()));
}

void SettingWindow::SwitchSound(bool on) {
    Sav::Set(SaveDataEnum::kSound, on);
    AudioController::Instance()->SetIsMute(on);
    MainController::InitSetting();
}

void SettingWindow::SwitchVibration(bool on) {
    Sav::Set(SaveDataEnum::kShake, on);
    AudioController::Instance()->SetShock(on);
    MainController::InitSetting();
}

void SettingWindow::CountTap() {
    startTimer = true;
    ++mouseNum;
    // The clock restarts with each tap, so the limit of one second holds between two taps and not
    // for the whole series.
    timeSpend = 0;
}

// Ends a series by success or by slowness. Five taps 0.3 seconds apart bring mouseNum to 5 while
// timeSpend is still below 1, and the request starts; after three taps and a pause of a second the
// count returns to 0. Slowness is tested first, so it wins if both hold in one frame.
void SettingWindow::OnFrame() {
    if (!startTimer) return;
    timeSpend += Time::Delta();
    const bool tooSlow = timeSpend >= kLongestTapGap;
    if (!tooSlow && mouseNum < kTapsToUnlock) return;
    if (!tooSlow && !std::exchange(requestPs, true)) StartRoutine(RequestPassword());
    mouseNum = 0;
    startTimer = false;
}

// Asks for fresh remote values, then looks again frame by frame until a password is there; only
// then does the panel appear.
Routine SettingWindow::RequestPassword() {
    RemoteControll* remote = RemoteControll::Instance();
    if (!remote || !remote->IsReadyToUpdate()) co_return;
    remote->UpdateRC();
    while (RemoteControll::password->empty()) co_await NextFrame{};
    setting->PasswordInput->SetText("");
    setting->PasswordPanel->SetActive(true);
}

void SettingWindow::CheckPassword() {
    const std::string& password = *RemoteControll::password;
    // An empty password matches nothing, not even an empty input. Right or wrong, the input is
    // cleared and the window closes.
    if (!password.empty() && setting->PasswordInput->Text() == password) {
        MainController::ToggleCheating();
        setting->ShowPasswordPanelBtn->Owner()->SetActive(false);
    }
    setting->PasswordInput->SetText("");
    Close();
}
