/*
 * Drives the options window, the quit question and the rating window by taps and keys on a started
 * game. The fixture's constructor skips the guides and starts the game, so a test body begins with
 * it already running. Steps go through TapAndWait, whose pause gives the screen time to settle
 * before the next look. The tests of lasting settings check a change at once and again after
 * Restart, so a choice that took effect but was not saved fails there.
 */
#include "device/standin/StandIns.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Label.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/AudioController.h"
#include "game/screens/settings/RateTipWindow.h"
#include "tests/play/PlayTest.h"

namespace {

class SettingsTest : public tests::PlayTest {
protected:
    SettingsTest() {
        SkipGuides();
        Start({{"GK", "23"}, {"SHAKE", "true"}});
        player_->Wait(1);
    }

    void TapAndWait(const std::string& path) {
        player_->Tap(path);
        player_->Wait(0.6);
    }
    void Restart() {
        QuitAndRestart();
        player_->Wait(1);
    }
    void ChooseLanguage(const std::string& option) {
        TapAndWait("DropdownLanguage");
        TapAndWait(option == "English" ? "List/Item0" : "List/Item1");
    }
    /// The texts on the screen, without their digits: coins and clocks run on.
    static std::vector<std::string> Wording() {
        std::vector<std::string> texts;
        for (const Label* label : Scene::FindComponents<Label>()) {
            texts.push_back(label->Text());
            std::erase_if(texts.back(), [](char c) { return c >= '0' && c <= '9'; });
        }
        return texts;
    }
    static bool Vibrates() {
        const int before = device::StandIns().vibrations;
        AudioController::Instance()->Shock();
        return device::StandIns().vibrations > before;
    }
};

TEST_F(SettingsTest, SoundAndVibrationSwitchAtOnceAndStaySwitched) {
    for (const bool on : {false, true}) {
        TapAndWait("btn_Options");
        TapAndWait("ToggleSound");
        EXPECT_EQ(AudioListener::IsAnyRunning(), on);
        // The sound switch must leave vibration alone, so it still has the value of the round
        // before: true in the first round, false in the second.
        EXPECT_EQ(Vibrates(), !on);
        TapAndWait("ToggleShake");
        EXPECT_EQ(Vibrates(), on);

        Restart();
        EXPECT_EQ(AudioListener::IsAnyRunning(), on);
        EXPECT_EQ(Vibrates(), on);
    }
}

TEST_F(SettingsTest, ANewLanguageReachesEveryTextAsARestartWould) {
    TapAndWait("btn_Options");
    ChooseLanguage("English");
    // Starting from English makes both rounds real changes, to Chinese and back; choosing the
    // current language would leave the wording equal and fail the comparison.
    for (const std::string option : {"简体中文", "English"}) {
        const auto before = Wording();
        ChooseLanguage(option);
        const auto switched = Wording();
        EXPECT_NE(switched, before);

        Restart();
        TapAndWait("btn_Options");
        EXPECT_EQ(player_->Text("DropdownLanguage/Caption"), option);
        EXPECT_EQ(switched, Wording());
    }
}

TEST_F(SettingsTest, TheBackKeyAsksBeforeQuitting) {
    const auto back = [&] {
        player_->PressKey(Key::Escape);
        player_->Wait(0.6);
        return player_->IsActive("YesBtn");
    };
    EXPECT_TRUE(back());
    // The second press closes the question that the first one opened.
    EXPECT_FALSE(back());
    for (const char* refusal : {"NoBtn", "Canvas/Window/Panel/Title/CloseBtn"}) {
        ASSERT_TRUE(back());
        TapAndWait(refusal);
        EXPECT_FALSE(player_->IsActive("YesBtn"));
    }
    ASSERT_TRUE(back());
    player_->Tap("YesBtn");
    EXPECT_TRUE(player_->HasQuit());
}

TEST_F(SettingsTest, ARatingPaysOnceAndDecliningPaysNothing) {
    const auto coins = PlayerData::Instance()->Coin();
    RateTipWindow::OpenRateWindow();
    player_->Wait(0.6);
    TapAndWait("Step1/NoBtn");
    EXPECT_FALSE(player_->IsActive("Step1"));

    RateTipWindow::OpenRateWindow();
    player_->Wait(0.6);
    TapAndWait("Step1/YesBtn");
    player_->Tap("EvaluationBT");
    // A second tap with no wait in between: the reward must still be 2000 coins, not 4000, with
    // one review page opened.
    TapAndWait("EvaluationBT");
    EXPECT_FALSE(player_->IsActive("Step2"));
    EXPECT_EQ(device::StandIns().reviewPagesOpened, 1);
    EXPECT_EQ(PlayerData::Instance()->Coin(), coins + 2000);
    EXPECT_EQ(player_->Saved("RateTip"), "true");
}

}  // namespace
