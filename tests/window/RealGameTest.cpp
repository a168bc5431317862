#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/BuildSettings.h"
#include "game/screens/home/MainWindow.h"
#include "tests/app/Process.h"
#include "tests/play/PlayTest.h"
#include "tests/window/ShownCursor.h"
#include "tools/playtest/FollowHand.h"

namespace tests {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using playtest::Cell;

constexpr auto kPatience = 240s;
constexpr auto kPollInterval = 200ms;
/// A click that has not shown in the files by then is tried again, where trying again is harmless.
constexpr auto kRetryInterval = 1s;
/// In seconds of game time: long enough for a piece and the camera to come to rest.
constexpr int kSettlingTime = 3;
/// In seconds of game time, for anything that the rehearsal waits for.
constexpr int kMostTries = 20;
/// The stages that the tutorial's lessons lead through, the last one being where double coins are taught.
constexpr int kLastTutorialStage = 4;
constexpr int kMergeStage = 2;
/// Where the game tells a new soldier type, whose window the player has to close.
constexpr int kUnlockStage = 3;

/// Lines of the analytics file, one for each battle begun and each result screen closed.
constexpr char kBattleBegun[] = R"("event":"start_level")";
constexpr char kResultClosed[] = R"("stage_end")";
/// The log's line for each battle begun.
constexpr char kBattleLogged[] = "StartBattle with powerup";

int CountLines(const std::string& text, std::string_view line) {
    int count = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) ++count;
    return count;
}

/// Where a new player clicks on the way through the tutorial.
struct Route {
    Vec2 fight, card, goAhead, closeUnlocked, doubleCoins;
    /// Each cell of the board, where a piece rests there, and where it is while a piece is held.
    std::array<Vec2, 36> grab, drop;
};

struct Soldier {
    int cell;
    std::string type;
    int level;
};

std::vector<Soldier> ParseSoldiers(const std::string& list) {
    std::vector<Soldier> soldiers;
    for (const auto& soldier : nlohmann::json::parse(list.empty() ? "[]" : list))
        soldiers.push_back({soldier.at("index"), soldier.at("type"), soldier.at("level")});
    return soldiers;
}

/// Two soldiers that merge: the cell of the one to pick up, and of the one to drop it on.
std::optional<std::pair<int, int>> FindPair(const std::vector<Soldier>& soldiers) {
    for (auto one = soldiers.begin(); one != soldiers.end(); ++one)
        for (auto other = std::next(one); other != soldiers.end(); ++other)
            if (one->type == other->type && one->level == other->level) return std::pair{one->cell, other->cell};
    return std::nullopt;
}

bool HasMerged(const std::vector<Soldier>& soldiers) {
    return std::ranges::any_of(soldiers, [](const Soldier& soldier) { return soldier.level > 1; });
}

/// The program that players start, in a window on a real X server, worked by xdotool's mouse. A rehearsal without a
/// window finds out where things are on the screen, and the save and analytics files tell what the program has made
/// of the clicks.
class RealGameTest : public PlayTest {
protected:
    RealGameTest() {
        // Small, because everything is drawn in software.
        options_.width = 360;
        options_.height = 640;
    }

    /// Plays the tutorial undrawn, with the same seed and size, and notes where each click goes. Each place that the
    /// real run clicks more than once is checked to do nothing at the moments when a repeat can reach it.
    Route Rehearse() {
        Route route;
        Start();
        route.fight = player_->Locate(HomeButton::kFight);
        ExpectNothingHappensAt(route.fight, "the fight button before the hand points at it");
        Require(player_->WaitFor([&] { return playtest::IsHandShown(*player_); }, 10), "the hand on the fight button");
        player_->Tap(route.fight);
        player_->Wait(kSettlingTime);
        ExpectNothingHappensAt(route.fight, "the fight button's place in the battle");
        Require(player_->WaitFor([&] { return player_->Saved("gust") == "250"; }, 120), "the first battle's end");
        // The real run goes on clicking until the file has it.
        ExpectNothingHappensAt(route.fight, "the fight button after the first battle");

        player_->Wait(kSettlingTime);
        route.card = player_->Locate(HomeButton::kDraw);
        ExpectNothingHappensAt(route.card, "the card button before the hand points at it");
        Require(playtest::FollowHand(*player_, 10), "the hand on the card button");
        Require(player_->Saved("gust") == "300", "the free card");
        ExpectNothingHappensAt(route.card, "the card button without coins");

        for (int stage = 1; stage < kLastTutorialStage; ++stage) {
            if (stage == kMergeStage) RehearseMerge(route);
            if (stage == kUnlockStage) {
                Require(player_->WaitFor([&] { return player_->IsActive("closeBtn"); }, 10), "the new soldier");
                ExpectNothingHappensAt(route.fight, "the fight button's place under the new soldier's window");
                // It pops in: the place to click is where it comes to rest.
                player_->Wait(kSettlingTime);
                route.closeUnlocked = player_->Locate("closeBtn");
                player_->Tap(route.closeUnlocked);
                ExpectNothingHappensAt(route.closeUnlocked, "the new soldier's close button on the home screen");
            }
            player_->Tap(route.fight);
            player_->Wait(kSettlingTime);
            ExpectNothingHappensAt(route.fight, "the fight button's place in the battle");
            if (stage == kUnlockStage)
                ExpectNothingHappensAt(route.closeUnlocked, "the new soldier's close button in the battle");
            Require(player_->WaitFor([&] { return player_->IsActive("ResultPanel"); }, 120), "the result");
            if (stage > 1) ExpectNothingHappensAt(route.goAhead, "the result's way on before it shows");
            Require(player_->WaitFor([&] { return player_->IsActive("btn_GoAhead"); }, 10), "the result's way on");
            player_->Wait(kSettlingTime);
            const Vec2 goAhead = player_->Locate("btn_GoAhead");
            Require(stage == 1 || glm::distance(goAhead, route.goAhead) < 1, "the same result screen");
            route.goAhead = goAhead;
            player_->Tap(route.goAhead);
            Require(player_->Saved("GK") == std::to_string(stage + 1), Format("a victory at stage {0}", stage));
            ExpectNothingHappensAt(route.goAhead, "the result's way on after it closed");
        }

        // The button is hidden until its lesson, and the real run clicks where it will be from the result on.
        route.doubleCoins = UiRect::Of(Scene::Find(HomeButton::kDoubleCoins, Search::IncludeInactive))->ScreenCenter();
        UntilHandShown("the double coins' lesson",
                       [&] { ExpectNothingHappensAt(route.doubleCoins, "the double coins before their lesson"); });
        Require(glm::distance(player_->Locate(HomeButton::kDoubleCoins), route.doubleCoins) < 1, "the double coins");
        player_->Tap(route.doubleCoins);
        Require(player_->Saved("gust") == "900", "the end of the tutorial");
        ExpectNothingHappensAt(route.doubleCoins, "the double coins while they run");
        return route;
    }

    /// Does `meanwhile` every second until the tutorial's hand shows.
    void UntilHandShown(const char* what, const std::function<void()>& meanwhile) {
        for (int tries = 0; !playtest::IsHandShown(*player_); ++tries) {
            Require(tries < kMostTries, what);
            meanwhile();
            player_->Wait(1);
        }
    }

    void RehearseMerge(Route& route) {
        Require(player_->WaitFor([&] { return playtest::IsHandShown(*player_); }, kMostTries), "the merge lesson");
        const auto pair = FindPair(ParseSoldiers(player_->Saved("SOLDIERS").value_or("")));
        Require(pair.has_value(), "a pair to merge");
        for (std::size_t cell = 0; cell < route.grab.size(); ++cell)
            route.grab[cell] = player_->Locate(Cell{static_cast<int>(cell)});
        // Picking a piece up moves the camera a little.
        player_->Press(route.grab[pair->first]);
        player_->Wait(kSettlingTime);
        for (std::size_t cell = 0; cell < route.drop.size(); ++cell)
            route.drop[cell] = player_->Locate(Cell{static_cast<int>(cell)});
        player_->MoveTo(route.drop[pair->second]);
        player_->Release();
        Require(player_->Saved("gust") == "350", "the merge");
        ExpectNothingHappens("a second drag",
                             [&] { player_->Drag(route.grab[pair->first], route.drop[pair->second]); });
        // One more soldier is what it takes to win the next two stages, however the arrow stops.
        player_->Tap(route.card);
    }

    void ExpectNothingHappens(const char* what, const std::function<void()>& action) {
        SCOPED_TRACE(what);
        const auto before = Observe();
        action();
        EXPECT_EQ(Observe(), before);
    }
    void ExpectNothingHappensAt(Vec2 point, const char* what) {
        ExpectNothingHappens(what, [&] { player_->Tap(point); });
    }
    /// The windows open, whether a battle or a video runs, and what the player owns.
    std::vector<std::string> Observe() const {
        std::vector<std::string> seen;
        for (const SceneObject* holder : player_->Require("UICanvas/Windows").Children())
            for (const SceneObject* window : holder->Children())
                if (window->IsActiveInHierarchy() && window->Name().ends_with("(Clone)"))
                    seen.push_back(window->Name());
        seen.push_back(Format("battles {0}, video {1}, double coins {2}", log_.Count(kBattleLogged),
                              player_->IsActive("TestVideo"), player_->Saved("DoubleCoinTime").value_or("0") != "0"));
        for (const char* key : {"SOLDIERS", "GK", "gust"}) seen.push_back(player_->Saved(key).value_or("null"));
        return seen;
    }
    static void Require(bool holds, std::string_view what) {
        if (!holds) throw std::runtime_error(Format("the rehearsal did not reach {0}", what));
    }

    /// Ends the rehearsal, and starts the program on the save as it is in `folder`.
    void Launch(const std::string& folder) {
        folder_ = folder;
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

    std::string InWindow(Vec2 point) const {
        return Format("{0} {1}", std::lround(point.x), options_.height - std::lround(point.y));
    }
    /// Moves the mouse there, and then does the rest of the xdotool commands in `action`.
    void Mouse(Vec2 point, std::string_view action = "") {
        const std::string command =
            Format("timeout {0} xdotool search --sync --onlyvisible --name Tarnwick mousemove --window %1 {1} {2}",
                   kPatience.count(), InWindow(point), action);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("no window: " + game_->Errors());
    }
    void Click(Vec2 point) { Mouse(point, "click 1"); }
    /// A slide in a few moves, each long enough for a frame to see it.
    void Drag(Vec2 from, Vec2 to) {
        Mouse(from, Format("mousedown 1 sleep 0.2 mousemove --window %1 {0} sleep 0.2 mousemove --window %1 {1} "
                           "sleep 0.5 mouseup 1",
                           InWindow((from + to) / 2.f), InWindow(to)));
    }

    template <class T>
    T Saved(const char* key) {
        save_->Load();
        const KeyValueFile::Value* value = save_->Find(key);
        return value ? std::get<T>(*value) : T{};
    }
    std::vector<int> OccupiedCells() {
        std::vector<int> cells;
        for (const Soldier& soldier : Soldiers()) cells.push_back(soldier.cell);
        return cells;
    }
    std::vector<Soldier> Soldiers() { return ParseSoldiers(Saved<KeyValueFile::Composite>("SOLDIERS").encoded); }
    int Analytics(std::string_view line) {
        return CountLines(disk_.ReadFile(folder_ + "/analytics.jsonl").value_or(""), line);
    }

    /// Does `meanwhile` at once, and again every kRetryInterval, until `holds`.
    void Await(
        const char* what, const std::function<bool()>& holds, const std::function<void()>& meanwhile = [] {}) {
        const auto start = std::chrono::steady_clock::now();
        for (auto next = start; !holds(); std::this_thread::sleep_for(kPollInterval)) {
            const auto now = std::chrono::steady_clock::now();
            if (now > start + kPatience)
                throw std::runtime_error(Format("waited in vain for {0}\n{1}", what, game_->Errors()));
            if (now >= next) {
                meanwhile();
                next = std::chrono::steady_clock::now() + kRetryInterval;
            }
        }
    }
    void ClickUntil(const char* what, Vec2 point, const std::function<bool()>& holds) {
        Await(what, holds, [&] { Click(point); });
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
    std::string folder_;
    Disk disk_;
    std::optional<KeyValueFile> save_;
    std::optional<Process> game_;
};

TEST_F(RealGameTest, ANewPlayerGoesThroughTheTutorialByMouse) {
    const Route route = Rehearse();

    Launch(realSaves_.Path());
    ClickUntil("the first battle's end", route.fight, [&] { return Saved<int>("gust") >= 250; });
    ClickUntil("the free card", route.card, [&] { return Saved<int>("gust") >= 300; });
    for (int stage = 1; stage < kLastTutorialStage; ++stage) {
        if (stage == kMergeStage) {
            // While the camera is still on its way, a drag may grab nothing, or move the piece elsewhere.
            Await(
                "the merge", [&] { return HasMerged(Soldiers()); },
                [&] {
                    if (const auto pair = FindPair(Soldiers())) Drag(route.grab[pair->first], route.drop[pair->second]);
                });
            ClickUntil("a card", route.card, [&] { return Soldiers().size() >= 2; });
        }
        // The window of the new soldier may still be on its way in.
        const bool closing = stage == kUnlockStage;
        const auto begun = [&, stage] { return Analytics(kBattleBegun) > stage; };
        Await(Format("battle {0}", stage).c_str(), begun, [&] {
            if (closing) Click(route.closeUnlocked);
            Click(route.fight);
        });
        ClickUntil("the result", route.goAhead, [&] { return Analytics(kResultClosed) >= stage; });
    }
    ClickUntil("double coins", route.doubleCoins, [&] { return Saved<int>("DoubleCoinTime") > 0; });
    Await("the end of the tutorial", [&] { return Saved<int>("gust") == 900; });
    Close();

    EXPECT_EQ(Saved<int>("GK"), kLastTutorialStage);
    EXPECT_EQ(Analytics(kBattleBegun), kLastTutorialStage) << "a stage was lost on the way";
    EXPECT_GE(Soldiers().size(), 2u);
    EXPECT_TRUE(HasMerged(Soldiers()));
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
        // The player aims with the held piece alone.
        EXPECT_FALSE(IsCursorShown()) << "holding the piece for cell " << leg.cell;
        Mouse(leg.drop, "mouseup 1");
        Await("the drop", [&] { return OccupiedCells() != before; });
        ASSERT_THAT(OccupiedCells(), testing::ElementsAre(leg.cell));
        Await("the mouse pointer back", IsCursorShown);
    }
    Close();
}

}  // namespace
}  // namespace tests
