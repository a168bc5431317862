#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/storage/KeyValueFile.h"
#include "game/foundation/BuildSettings.h"
#include "game/screens/home/MainWindow.h"
#include "tests/app/Process.h"
#include "tests/play/PlayTest.h"
#include "tools/playtest/FollowHand.h"

namespace tests {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using playtest::Cell;

constexpr auto kPatience = 240s;
constexpr auto kPollInterval = 200ms;
/// In seconds of game time: long enough for a piece and the camera to come to rest.
constexpr int kSettlingTime = 3;

/// The program that players start, in a window on a real X server, worked by xdotool's mouse. A rehearsal without a
/// window finds out where things are on the screen, and the save file tells what the program has made of the clicks.
class RealGameTest : public PlayTest {
protected:
    RealGameTest() {
        // Small, because everything is drawn in software.
        options_.width = 360;
        options_.height = 640;
    }

    /// Ends the rehearsal, and starts the program on the save as it is in `folder`.
    void Launch(const std::string& folder) {
        save_.emplace(folder + "/game.sav", BuildSettings::Get().savePassword, disk_);
        player_.reset();
        game_.emplace(Format("DISPLAY='{0}' SDL_VIDEODRIVER=x11 tarnwick --seed 1 --size {1}x{2} --save-dir '{3}'",
                             std::getenv("DISPLAY"), options_.width, options_.height, folder));
    }
    void Close() {
        game_->Signal(SIGTERM);
        EXPECT_EQ(game_->Finish(), 0) << game_->Errors();
        EXPECT_THAT(game_->Errors(), testing::Not(testing::HasSubstr("error: ")));
    }

    void Mouse(Vec2 point, std::string_view action = "") {
        const std::string command =
            Format("timeout {0} xdotool search --sync --onlyvisible --name Tarnwick mousemove --window %1 {1} {2} {3}",
                   kPatience.count(), std::lround(point.x), options_.height - std::lround(point.y), action);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("no window: " + game_->Errors());
    }

    template <class T>
    T Saved(const char* key) {
        save_->Load();
        const KeyValueFile::Value* value = save_->Find(key);
        return value ? std::get<T>(*value) : T{};
    }
    std::vector<int> OccupiedCells() {
        std::vector<int> cells;
        const std::string list = Saved<KeyValueFile::Composite>("SOLDIERS").encoded;
        for (const auto& soldier : nlohmann::json::parse(list.empty() ? "[]" : list))
            cells.push_back(soldier.at("index"));
        return cells;
    }

    void Await(
        const char* what, const std::function<bool()>& holds, const std::function<void()>& meanwhile = [] {}) {
        for (const auto end = std::chrono::steady_clock::now() + kPatience; !holds();) {
            if (std::chrono::steady_clock::now() > end)
                throw std::runtime_error(Format("waited in vain for {0}\n{1}", what, game_->Errors()));
            meanwhile();
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    /// The countdown of the double coins is a clock that slows down with the game, however busy the machine is. It
    /// reaches the file whenever a soldier pays, so the first reading may be an old one.
    void AwaitGameTime(int seconds) {
        for (const int passed : {1, seconds}) {
            const int before = Saved<int>("DoubleCoinTime");
            Await("the game's clock", [&] { return Saved<int>("DoubleCoinTime") <= before - passed; });
        }
    }

    TempDir realSaves_;
    Disk disk_;
    std::optional<KeyValueFile> save_;
    std::optional<Process> game_;
};

TEST_F(RealGameTest, ANewPlayerFightsTheFirstBattleAndDrawsACard) {
    Start();
    ASSERT_TRUE(player_->WaitFor([&] { return playtest::IsHandShown(*player_); }, 10));
    const Vec2 fight = player_->Locate(HomeButton::kFight);
    player_->Tap(fight);
    ASSERT_TRUE(player_->WaitFor([&] { return player_->Saved("gust") == "250"; }, 120));
    player_->Wait(kSettlingTime);
    const Vec2 card = player_->Locate(HomeButton::kDraw);

    Launch(realSaves_.Path());
    Await(
        "the first battle's end", [&] { return Saved<int>("gust") >= 250; }, [&] { Mouse(fight, "click 1"); });
    const std::size_t soldiers = OccupiedCells().size();
    Await(
        "the card", [&] { return Saved<int>("gust") >= 300; }, [&] { Mouse(card, "click 1"); });
    Close();
    EXPECT_GT(OccupiedCells().size(), soldiers);
}

TEST_F(RealGameTest, TheMouseDragsAPieceIntoEachCornerOfTheBoard) {
    struct Leg {
        int cell;
        Vec2 grab, drop;
    };
    Leg legs[] = {{0}, {5}, {35}, {30}};
    int cell = 14;
    SkipGuides();
    Start({{"LATTICE", "36"},
           {"SOLDIERS", Format(R"([{{"index":{0},"type":"sword","level":1}}])", cell)},
           {"DoubleCoinTime", "3000"}});
    disk_.ReplaceFile(realSaves_.Path() + "/game.sav", disk_.ReadFile(saveDir_.Path() + "/game.sav").value());
    for (Leg& leg : legs) {
        player_->Wait(kSettlingTime);
        leg.grab = player_->Locate(Cell{std::exchange(cell, leg.cell)});
        player_->Press(leg.grab);
        player_->Wait(kSettlingTime);
        leg.drop = player_->Locate(Cell{leg.cell});
        player_->MoveTo(leg.drop);
        player_->Release();
    }

    Launch(realSaves_.Path());
    for (const Leg& leg : legs) {
        AwaitGameTime(kSettlingTime);
        const std::vector<int> before = OccupiedCells();
        Mouse(leg.grab, "mousedown 1");
        AwaitGameTime(1);
        Mouse(leg.drop);
        AwaitGameTime(kSettlingTime);
        Mouse(leg.drop, "mouseup 1");
        Await("the drop", [&] { return OccupiedCells() != before; });
        ASSERT_THAT(OccupiedCells(), testing::ElementsAre(leg.cell));
    }
    Close();
}

}  // namespace
}  // namespace tests
