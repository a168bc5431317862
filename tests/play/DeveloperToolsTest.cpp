/*
 * Drives the developer tools as a player would, by taps and typed text, and checks their effect on
 * the live game and on the save. One group of tests goes through the password prompt, whose
 * password comes from a local server as encrypted configuration. A second switches the panel on
 * directly, and a third opens the demo scenes. They share the options, the player and the log of
 * PlayTest, and options have to be set before Start.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/battle/BattleController.h"
#include "game/devtools/DebugMarks.h"
#include "game/devtools/MapCheckController.h"
#include "game/devtools/demos/CharacterMovement.h"
#include "game/foundation/GameData.h"
#include "game/foundation/MainController.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/remote/AESEncryption.h"
#include "game/foundation/remote/RemoteControll.h"
#include "tests/play/PlayTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using remotecontroll::RemoteControll;

template <class T>
std::size_t CountOf() {
    return Scene::FindComponents<T>().size();
}

// Puts a settings file of its own before the game's data, so that the game asks the test's server
// for the password.
class DeveloperEntranceTest : public tests::PlayTest {
protected:
    static constexpr char kKey[] = "test key";

    /// Starts a game that asks `url` for its configuration, and opens the settings.
    void OpenSettings(const std::string& url) {
        // A second call in one test finds the folder already there, which is no error, and the new
        // file replaces the old one.
        fs::create_directory(overlay_.Path() + "/settings");
        std::ofstream(overlay_.Path() + "/settings/RCSettings.json")
            << Format(R"({{"autoInitOnAwake": true, "autoRequest": false, "autoRequestDelay": 0,
                           "serverUrls": ["{0}"], "passwd": "{1}"}})",
                      url, kKey);
        // The overlay is listed ahead of the real data, so that its settings file is the one
        // taken.
        options_.dataFolders = {overlay_.Path(), tests::SourcePath("data")};
        SkipGuides();
        Start({{"GK", "23"}});
        player_->Wait(1);
        player_->Tap("btn_Options");
        player_->Wait(1);
    }
    // The body is encrypted with the key that OpenSettings writes as passwd; the two must agree,
    // or the game could not read the answer.
    void ServePassword(std::string_view password) {
        server_.Answer(200, AESEncryption::AESEncrypt(Format(R"({{"cheatPasswd": "{0}"}})", password), kKey));
    }
    /// Taps the version, lets the server answer if it was asked, and tells whether the prompt shows.
    bool Knock(int taps) {
        while (taps-- > 0) player_->Tap("ShowPasswordPanelBtn");
        // The server answers in real time, outside the game's clock, so each round gives it a real
        // millisecond and the game a step of 0.02 s to take the answer in.
        while (!RemoteControll::Instance()->IsReadyToUpdate()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            player_->Wait(0.02);
        }
        // Longer than the pause that still counts as quick tapping, so that the taps of one call
        // do not add to those of the next.
        player_->Wait(1.1);
        return player_->IsActive("PasswordPanel");
    }

    tests::TempDir overlay_;
    tests::LoopbackServer server_;
};

TEST_F(DeveloperEntranceTest, FiveQuickTapsAndTheRightPasswordOpenThePanel) {
    OpenSettings(server_.Url());
    ServePassword("let me in");
    EXPECT_FALSE(Knock(4));
    // Four taps and one more make five, but the wait at the end of Knock lies between them, so the
    // count has started over.
    EXPECT_FALSE(Knock(1));
    ASSERT_TRUE(Knock(5));

    // Nothing, a part of the password and the whole of it: the settings close each time, but the
    // whole one alone opens the panel.
    for (const std::string typed : {"", "let me", "let me in"}) {
        player_->Tap("PasswordInput");
        player_->Type(typed);
        EXPECT_FALSE(Contains(player_->Text("PasswordInput/Text"), "let"));
        player_->Tap("PasswordBtnOK");
        EXPECT_FALSE(player_->IsActive("ToggleSound"));
        EXPECT_EQ(player_->IsActive("[EditerUI]"), typed == "let me in");
        EXPECT_EQ(PlayerData::Instance()->DebugEnabled(), typed == "let me in");
        player_->Wait(0.5);
        // The next round types at once, without knocking again, so the prompt must still be there
        // when the settings are reopened.
        player_->Tap("btn_Options");
        player_->Wait(1);
    }
    EXPECT_EQ(log_.Count("let me"), 0);
}

TEST_F(DeveloperEntranceTest, NoPromptShowsWithoutAPasswordFromTheServer) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string deadUrl = tests::LoopbackServer().Url();
    OpenSettings(deadUrl);
    EXPECT_FALSE(Knock(5));

    server_.Answer(200, "<html>not a configuration</html>");
    OpenSettings(server_.Url());
    EXPECT_FALSE(Knock(5));

    OpenSettings(server_.Url());
    // This is still in time after the start: with autoRequest off, the request waits for the
    // knocking.
    ServePassword("");
    EXPECT_FALSE(Knock(5));
    // An empty password counts as a failed request, even though it arrived properly encrypted.
    EXPECT_EQ(RemoteControll::Instance()->ReqState(), RemoteControll::RequestState::Failed);
}

// Starts at stage 23 and opens the panel without the password, so that the tests can tap its
// controls at once.
class DeveloperPanelTest : public tests::PlayTest {
protected:
    DeveloperPanelTest() {
        SkipGuides();
        Start({{"GK", "23"}, {"LATTICE", "36"}, {"SOLDIERS", R"([{"index": 14, "type": "bow", "level": 5}])"}});
        player_->Wait(1);
        MainController::ToggleCheating();
        player_->Wait(0.1);
    }

    void Enter(const std::string& field, std::string_view text) {
        // Typing adds to what the field holds, so the old text is deleted first.
        player_->Tap(field);
        while (!player_->Text(field).empty()) player_->PressKey(Key::Backspace);
        player_->Type(text);
        player_->PressKey(Key::Enter);
    }
    void Choose(const std::string& dropdown, int option) {
        player_->Tap(dropdown);
        player_->Tap(Format("{0}/List/Item{1}", dropdown, option));
    }
    /// Leaves the panel showing.
    void StartBattle() {
        // The panel is put away for the tap on the fight button, and comes back once the battle
        // runs.
        player_->Tap("HidePanelBtn");
        player_->Tap("FightButton");
        ASSERT_TRUE(player_->WaitFor([] { return BattleController::Instance()->battleStarted; }, 5));
        player_->Tap("ShowPanelBtn");
    }
};

TEST_F(DeveloperPanelTest, ItOpensOnTheRecordAndAWinWithoutAdvancingStaysOnTheStage) {
    const std::pair<const char*, const char*> shown[] = {
        {"inputLevel", "23"}, {"inputJade", "70"}, {"inputGeneralLevel", "1"}, {"inputUnitMargin", "0.12"}};
    // The fields are read twice, because hiding and showing the panel must not change them.
    for (const bool reopened : {false, true}) {
        for (const auto& [field, text] : shown) EXPECT_EQ(player_->Text(field), text) << field << reopened;
        player_->Tap("HidePanelBtn");
        player_->Tap("ShowPanelBtn");
    }

    player_->Tap("toggle");
    StartBattle();
    player_->Tap("QuickEndBtn");
    player_->Until("ResultPanel", 5);
    EXPECT_EQ(player_->Saved("GK"), "23");
}

TEST_F(DeveloperPanelTest, FieldsTakeGoodNumbersAndIgnoreTheRest) {
    PlayerData* record = PlayerData::Instance();
    // A row holds a text that is taken, the value it gives, texts that are refused, and where the
    // game keeps the result. For the stage, 41.9 is cut to 41, while 0 and 0.5 are both refused.
    const struct {
        const char* field;
        const char* good;
        double value;
        std::vector<const char*> bad;
        std::function<double()> read;
    } cases[] = {
        {"inputLevel", "41.9", 41, {"0", "0.5", "3e9", "nan", "inf", "x"}, [&] { return record->CurrUnlockGK(); }},
        {"inputJade", " 5000000000 ", 5e9, {"-1", "1.5", "18446744073709551616"}, [&] { return record->Jade(); }},
        {"inputGeneralLevel", "77", 77, {"0", "-3", "100000"}, [&] { return record->CurrGeneralLevel(); }},
        {"Powerup3", "2.5", 2.5, {"0", "inf", "1e60"}, [] { return GameData::Instance()->BATTLE_POWERUP[3]; }},
        {"Angle1", "33", 33, {"-1", ""}, [] { return GameData::Instance()->ARROW_ANGLE_LEVELS[1]; }},
        {"arrowDelaytime", "0", 0, {"3", "-0.1"}, [&] { return record->GetArrowDelay(); }},
        {"inputUnitMargin", "0.5", 0.5, {"0"}, [&] { return record->CurrDebugData()->shockMargin; }},
    };
    for (const auto& c : cases) {
        Enter(c.field, c.good);
        EXPECT_EQ(c.read(), c.value) << c.field;
        // A refused text must leave the good value in place, so the same value is compared again
        // after each.
        for (const char* text : c.bad) {
            Enter(c.field, text);
            EXPECT_EQ(c.read(), c.value) << c.field << " took " << text;
        }
    }
}

TEST_F(DeveloperPanelTest, ASoldierIsAddedOnceBothListsAreChosen) {
    // A type without a level is not enough: the panel answers with a hint, which is gone three
    // seconds later.
    Choose("typedrop", 5);
    player_->Tap("BuySoldierBtn");
    EXPECT_EQ(player_->Text("showTxt"), "选择选项然后买买买");
    player_->Wait(3);
    EXPECT_FALSE(player_->IsActive("showTxt"));

    Choose("leveldrop", 4);
    EXPECT_TRUE(player_->Text("powerText").starts_with("所选兵种战力："));
    EXPECT_FALSE(player_->Text("powerText").ends_with("：0"));
    player_->Tap("BuySoldierBtn");
    EXPECT_TRUE(Contains(*player_->Saved("SOLDIERS"), "mage"));
}

TEST_F(DeveloperPanelTest, ABattleCanBePausedAndWonWithoutAdvancing) {
    Enter("inputLevel", "8");
    player_->Tap("toggle");
    StartBattle();
    player_->Tap("InspectBtn");
    // Time is the game's clock, so a second of waiting must not move it while the battle is
    // paused.
    const double pausedAt = Time::Now();
    player_->Wait(1);
    EXPECT_EQ(Time::Now(), pausedAt);
    player_->Tap("InspectBtn");

    player_->Tap("QuickEndBtn");
    player_->Until("ResultPanel", 5);
    EXPECT_EQ(player_->Saved("GK"), "8");
}

TEST_F(DeveloperPanelTest, ClosingThePanelWhilePausedLetsTheGameGoOn) {
    player_->Tap("InspectBtn");
    // The panel takes the pause button away with it, so closing has to start the clock again by
    // itself.
    MainController::ToggleCheating();
    const double closedAt = Time::Now();
    player_->Wait(1);
    EXPECT_GT(Time::Now(), closedAt);
}

TEST_F(DeveloperPanelTest, TheOverlayFollowsItsSwitchesAndDeveloperMode) {
    using zubgame::debug::DamageNumber;
    using zubgame::debug::RangeCircle;
    player_->Tap("toggleDamageNums");
    player_->Tap("ToggleAtkRangeGeneral");
    StartBattle();
    // The general's circles are the base; the archers' switch must add to them, and then take away
    // just what it added.
    const std::size_t generals = CountOf<RangeCircle>();
    EXPECT_GT(generals, 0u);
    player_->Tap("ToggleAtkRangeArcher");
    EXPECT_GT(CountOf<RangeCircle>(), generals);
    player_->Tap("ToggleAtkRangeArcher");
    EXPECT_EQ(CountOf<RangeCircle>(), generals);

    ASSERT_TRUE(player_->WaitFor([] { return CountOf<DamageNumber>() > 0; }, 20));
    MainController::ToggleCheating();
    // Numbers already in the air live out their time after developer mode ends: some are left
    // after 3.7 s, none after 3.9 s.
    player_->Wait(3.7);
    EXPECT_GT(CountOf<DamageNumber>(), 0u);
    player_->Wait(0.2);
    EXPECT_EQ(CountOf<DamageNumber>(), 0u);
}

TEST_F(DeveloperPanelTest, AWipedSaveQuitsCleanlyIntoAFirstStart) {
    Enter("inputGold", "123456");
    Enter("inputJade", "654321");
    player_->Tap("ResetSavBtn");
    ASSERT_TRUE(player_->HasQuit());

    // Gathers what could give away a leftover of the old save: saved keys, coins, jade and the
    // controls that can be tapped.
    const auto firstStart = [&] {
        Start();
        player_->Wait(3);
        std::vector<std::optional<std::string>> values;
        for (const char* key : {"GK", "SOLDIERS", "LATTICE", "gust", "g-s", "TeachAltarTime"})
            values.push_back(player_->Saved(key));
        const PlayerData* record = PlayerData::Instance();
        return std::tuple{values, record->Coin(), record->Jade(), player_->Tappable()};
    };
    const auto afterWipe = firstStart();
    // This start gets no save folder from before, so it shows what a first start looks like
    // without any wipe.
    options_.saveDir = {};
    EXPECT_EQ(afterWipe, firstStart());
}

TEST_F(DeveloperPanelTest, TheMapCheckMatchesFilesByNameAlone) {
    player_->Tap("MapValidateBtn");
    EXPECT_EQ(MapCheckController::EarlyMapNameList->size(), 160u);
    EXPECT_EQ(MapCheckController::LoopMapNameList->size(), 101u);

    // Two of the five names are a map's number followed by .json and nothing else. The others have
    // something after the number or the ending, or no number at all, so map2 is reported missing
    // although map2.json.meta exists.
    const std::string folder = saveDir_.Path() + "/level type maps";
    fs::create_directory(folder);
    for (const char* file : {"map1.json", "map2.json.meta", "map12_old.json", "map20100.json", "type.json"})
        std::ofstream{folder + "/" + file};
    // Set for this one tap and removed right after, so that later checks in the same process do
    // not see the folder.
    setenv("ZUB_DEV_RES_DIR", folder.c_str(), true);
    player_->Tap("MapValidateBtn");
    unsetenv("ZUB_DEV_RES_DIR");
    EXPECT_EQ(*MapCheckController::EarlyMapNameList, std::vector<std::string>{"map1"});
    EXPECT_EQ(*MapCheckController::LoopMapNameList, std::vector<std::string>{"map20100"});
    EXPECT_EQ(log_.Count("地图检测1-160: 缺失map2,map3,"), 1);
}

class DemoSceneTest : public tests::PlayTest {
protected:
    void Open(const char* scene) {
        options_.scene = scene;
        Start();
        player_->Wait(0.5);
    }
};

TEST_F(DemoSceneTest, TheQuadTreeSelectsThePointsInTheBox) {
    Open("QuadTreeDemo");
    // This tap comes before the mode changes. In select mode, a tap 10 away from it on both axes
    // shows the effect, and one 200 and 220 away hides it again.
    player_->Tap(Vec2{300, 520});
    player_->Tap("SelectMode");
    player_->Tap(Vec2{310, 530});
    EXPECT_TRUE(player_->IsActive("eff"));
    player_->Tap(Vec2{100, 300});
    EXPECT_FALSE(player_->IsActive("eff"));
}

TEST_F(DemoSceneTest, TheWalkersKeepWalking) {
    Open("MovementDemo");
    // Half a minute goes by first, so that a walker that stops after a while is caught.
    player_->Wait(30);
    const SceneObject* walker = Scene::FindComponents<CharacterMovement>().at(0)->Owner();
    const Vec3 from = walker->Position();
    EXPECT_TRUE(player_->WaitFor([&] { return glm::distance(walker->Position(), from) > 3; }, 5));
}

TEST_F(DemoSceneTest, TheCameraShakesOnRequest) {
    // Opens the scene anew for each tap, so that both cameras are read after the same course of
    // events and differ by the tapped place alone.
    const auto cameraAfter = [&](const playtest::Place& tapped) {
        Open("CameraDemo");
        player_->Tap(tapped);
        return player_->Require("MainCamera").Position();
    };
    EXPECT_NE(cameraAfter("ShakeBtn"), cameraAfter(Vec2{10, 500}));
}

}  // namespace
