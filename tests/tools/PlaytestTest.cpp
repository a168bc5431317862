/*
 * Plays the Controls scene through the player's text commands and direct calls, and checks the
 * answers against what the game did. Each test starts from a running game; KillAndRestart then
 * begins another run on the same save, which shows what was kept.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Button.h"
#include "game/foundation/save/Sav.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/Interpreter.h"

namespace tests {
namespace {

using namespace engine;
using testing::StartsWith;

/// Leaves its mark in the save file: 1 when paused, 2 when resumed and 3 on quitting.
class Saver : public Component {
    void OnPause(bool paused) override { Save(paused ? 1 : 2); }
    void OnQuit() override { Save(3); }

    static void Save(int mark) {
        Sav::Set("GK", mark);
        // Flushed at once, so that the mark outlasts the end of the run.
        Sav::Flush();
    }
};

class PlaytestTest : public PlayTest {
protected:
    PlaytestTest() {
        options_.dataFolders = {SourcePath("tests/data"), SourcePath("data")};
        options_.scene = "Controls";
        Start();
    }

    std::string Do(std::string_view line) { return playtest::Execute(*player_, line); }
    void OnClick(std::function<void()> action) {
        auto* button = Scene::Require("OkBtn")->RequireComponent<Button>();
        button->onClick.Connect(button, std::move(action));
    }
};

TEST_F(PlaytestTest, AnswersEachCommand) {
    // The lines run in order on one game, so later answers rest on earlier commands: the tap picks
    // the field to type into, and backspace takes off the "!" before the text is read.
    const std::pair<const char*, const char*> dialogue[] = {
        {"active UICanvas/OkBtn", "ok true"},
        {"active Cover", "ok false"},
        {"text OkBtn", R"(ok "Say \"yes\"")"},
        {"tappable", R"(ok ["UICanvas/Name Field","UICanvas/OkBtn"])"},
        {"tap Name Field", "ok"},
        {"type 剑 and shield!", "ok"},
        {"key backspace\r", "ok"},
        {"text Name Field", R"(ok "剑 and shield")"},
        {"get NOTHING", "ok null"},
        {"until Name Field 0", "ok"},
        {"until Cover 0.5", "error Cover did not appear within 0.5 s"},
        {"tap Cover", "error Cover is not shown"},
        {"tap 576,10", "error 576,10 is off the screen"},
        {"drag OkBtn", "error expected a path, X,Y or cell:N"},
        {"text Crate", "error Crate has no label"},
        {"wait -1", R"(error expected a number of seconds, not "-1")"},
        {"away nan", R"(error expected a number of seconds, not "nan")"},
        {"ads empty", "ok"},
        {"store shut", R"(error expected working or broken, not "shut")"},
        {"dance", R"(error there is no command "dance")"},
    };
    for (const auto& [command, answer] : dialogue) EXPECT_EQ(Do(command), answer) << command;
}

TEST_F(PlaytestTest, ATapIsARealTouchThatACoverTakes) {
    int clicks = 0;
    OnClick([&] { ++clicks; });
    EXPECT_EQ(Do("tap OkBtn"), "ok");
    EXPECT_EQ(Do("tap 100,950"), "ok");
    EXPECT_EQ(clicks, 2);

    EXPECT_EQ(Do("drag OkBtn Crate"), "ok");
    Scene::Require("Cover")->SetActive(true);
    EXPECT_EQ(Do("tap OkBtn"), "ok");
    // Still 2, although the drag and the covered tap both answered ok: that tells that a touch was
    // made, not that it clicked anything.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Do("tappable"), "ok []");

    // The located point is checked the other way round: a ray from the camera through it has to
    // meet the crate.
    const std::optional<RayHit> hit = Physics::CastRay(Camera::Main()->ScreenRay(player_->Locate("Crate")));
    EXPECT_TRUE(hit && hit->object->Name() == "Crate");
}

TEST_F(PlaytestTest, AQuitSavesAndAKillDoesNot) {
    Start({{"GK", "20"}});
    Scene::Create("Saver")->AddComponent<Saver>();
    KillAndRestart();
    // Quitting would have left 3 here.
    EXPECT_EQ(Do("get GK"), "ok 20");

    // The first Saver went with the run that was killed.
    Scene::Create("Saver")->AddComponent<Saver>();
    player_->Away(1);
    // Going away pauses and then resumes, so 1 is overwritten by 2.
    EXPECT_EQ(Do("get GK"), "ok 2");
    OnClick(Application::RequestQuit);
    player_->Tap("OkBtn");
    EXPECT_EQ(Do("wait 1"), "error the game has quit");
    KillAndRestart();
    EXPECT_EQ(Do("get GK"), "ok 3");
}

TEST_F(PlaytestTest, TheDateNeverGoesBackFromRunToRun) {
    constexpr int kDay = 86'400;
    const DateTime start = Dates::UtcNow();
    player_->Wait(5);
    player_->Away(kDay);
    KillAndRestart();
    // 86,400 seconds away and 5 waited make 86,405, all of which has to survive the restart.
    EXPECT_NEAR(Dates::UtcNow().SecondsSince(start), kDay + 5, 1e-3);
}

TEST_F(PlaytestTest, TheStateHashFollowsTheWorldAndTheRandomStreamOnly) {
    std::uint64_t hash = player_->GetStats().stateHash;
    const auto changed = [&] {
        // The exchange stores the new hash and hands back the old one, so each call reports only
        // what changed since the call before.
        return std::exchange(hash, player_->GetStats().stateHash) != player_->GetStats().stateHash;
    };

    Scene::Require("OkBtn")->SetLocalScale(2);
    player_->Shot(saveDir_.Path() + "/shot.png");
    EXPECT_FALSE(changed());
    Scene::Require("Crate")->SetPosition(kUp);
    EXPECT_TRUE(changed());
    // The value is thrown away; drawing it moves the stream on, and that alone has to change the
    // hash.
    Random::Value();
    EXPECT_TRUE(changed());
}

TEST_F(PlaytestTest, ShotsWritePicturesOrSayWhyNot) {
    EXPECT_EQ(Do("shot " + saveDir_.Path() + "/a shot.png"), "ok");
    // A missing file reads as empty text here, which fails the match instead of throwing.
    EXPECT_THAT(Disk().ReadFile(saveDir_.Path() + "/a shot.png").value_or(""), StartsWith("\x89PNG"));
    EXPECT_GT(player_->GetStats().drawCalls, 0);
    EXPECT_THAT(Do("shot " + saveDir_.Path() + "/missing/shot.png"), StartsWith("error Cannot write"));
}

}  // namespace
}  // namespace tests
