#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/storage/KeyValueFile.h"
#include "game/foundation/BuildSettings.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/save/Sav.h"
#include "game/foundation/save/SaveCatalogue.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/FaultyDisk.h"

namespace {

using engine::KeyValueFile;
using playtest::Cell;
using playtest::Player;
/// Save values as JSON, "null" for an absent one.
using State = std::map<std::string_view, std::string>;

constexpr double kDay = 86400;
/// Ahead of the clock, so that every run of a flow starts on this date and goes alike.
constexpr std::int64_t kStartDate = 4'000'000'000;

/// Something the player pays for, and the goods that come of it.
struct Flow {
    const char* name;
    std::vector<playtest::SaveValue> save;
    /// Leads up to the last touch.
    std::function<void(Player&)> prepare;
    /// The last touch, which pays.
    std::function<void(Player&)> pay;
    /// Until everything has arrived.
    double seconds;
    /// What is paid and what is got.
    std::vector<std::string_view> keys;
};

std::string Archers(int count, int level) {
    std::string army;
    for (int cell = 0; cell < count; ++cell)
        army += engine::Format(R"({0}{{"index":{1},"type":"bow","level":{2}}})", cell ? "," : "", cell, level);
    return '[' + army + ']';
}

std::string ToJson(const KeyValueFile::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, KeyValueFile::Composite>)
                return held.encoded;
            else
                return nlohmann::json(held).dump();
        },
        value);
}

class SaveFaultTest : public tests::PlayTest {
protected:
    /// What the game holds, which a flush would write.
    static State InMemory(const Flow& flow) {
        State state;
        for (const std::string_view key : flow.keys) state[key] = SaveCatalogue::GetJson(key).value_or("null");
        return state;
    }
    /// What the save file holds, read as the next start would.
    State OnDisk(const Flow& flow) const {
        engine::Disk disk;
        KeyValueFile file(saveDir_.Path() + "/game.sav", password_, disk);
        file.Load();
        State state;
        for (const std::string_view key : flow.keys) state[key] = file.Find(key) ? ToJson(*file.Find(key)) : "null";
        return state;
    }

    /// Plays the flow from a new save on this disk, and calls `look` at the end of every step from the last touch on.
    void Play(const Flow& flow, tests::FaultyDisk& disk, const std::function<void()>& look) {
        player_.reset();
        std::filesystem::remove_all(saveDir_.Path());
        std::filesystem::create_directory(saveDir_.Path());
        std::ofstream(saveDir_.Path() + "/simulated-date.txt") << engine::DateTime::FromUnixSeconds(kStartDate).ticks;
        SkipGuides();
        Start(flow.save);
        password_ = BuildSettings::Get().savePassword;
        player_->Wait(2);
        flow.prepare(*player_);
        Sav::UseDisk(disk);
        disk.steps = 0;
        look();
        flow.pay(*player_);
        player_->WaitFor(
            [&] {
                look();
                return false;
            },
            flow.seconds);
    }

    std::string password_;
};

// The game's state between two steps is whole. Without a failure the file keeps up with it; with one, whichever of a
// flow's writes it hits, and every later one with it as when the disk fills up just then, the file holds one of these
// states. A flow that pays in one step and delivers in a later one passes through whole states on its way (coins
// promised but still in the air); a payment without its goods is none of them.
TEST_F(SaveFaultTest, EveryPaidFlowLeavesAWholeSaveWhicheverWriteFails) {
    const auto rich = [](std::vector<playtest::SaveValue> more) {
        more.insert(more.end(), {{"GK", "1"}, {"COIN", "1000000"}, {"LATTICE", "4"}, {"SOLDIERS", "[]"}});
        return more;
    };
    const auto nothing = [](Player&) {};
    const Flow flows[] = {
        {"a card", rich({}), nothing, [](Player& player) { player.Tap("btn_Draw"); }, 1, {"COIN", "CARD", "SOLDIERS"}},
        {"a cell", rich({}), nothing, [](Player& player) { player.Tap("btn_BuyLattice"); }, 1, {"COIN", "LATTICE"}},
        {"a shop product",
         rich({}),
         [](Player& player) {
             player.Tap("btn_Shop");
             player.Until("ShopScrollRect", 2);
             player.Wait(1);
             player.Tap("DailyElectionItem/Content/BtnGround/GetSoldierBtn");
             player.Until("TestVideo", 2);
             player.Wait(kWholeVideo);
         },
         [](Player& player) { player.Tap("Close"); },
         2,
         {"AD_REWORD_COUNT", "CurrAtrributeTask", "DailySelectionList", "SOLDIERS"}},
        {"an altar sale",
         {{"GK", "1"}, {"LATTICE", "36"}, {"JADE", "0"}, {"SOLDIERS", Archers(8, 3)}},
         [](Player& player) {
             player.Press(Cell{5});
             player.MoveTo("Altar(Clone)");
         },
         [](Player& player) { player.Release(); },
         1,
         {"JADE", "SOLDIERS"}},
        {"an achievement",
         rich({}),
         [](Player& player) {
             const AchievementData& row = ReadTablesManager::Instance()->AchievementDataList.front();
             AchievementMsg::Send(row.cond, row.target, row.progress);
             // Progress is written with the next flush of any kind; here it is before the claim.
             Sav::Flush();
             player.Wait(1);
             player.Tap("btn_Achievement");
             player.Wait(1);
         },
         [](Player& player) { player.Tap("CollectBtn"); },
         1,
         {"COIN", "AchievementList"}},
        {"a settled reward",
         {{"GK", "1"}, {"LATTICE", "36"}, {"COIN", "0"}, {"CARD", "150"}, {"SOLDIERS", Archers(4, 1)}},
         [](Player& player) {
             player.Away(30 * kDay);
             player.Until("X2CoinBtn", 2);
         },
         [](Player& player) { player.Tap("CloseBtn"); },
         8,
         {"COIN", "RewardsInFlight"}},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        tests::FaultyDisk disk;
        disk.pieceSize = SIZE_MAX;
        std::vector<State> whole;
        std::string bytes;
        State written;
        int lagging = 0;
        Play(flow, disk, [&] {
            whole.push_back(InMemory(flow));
            const std::string now = engine::Disk().ReadFile(saveDir_.Path() + "/game.sav").value();
            if (std::exchange(bytes, now) != now) written = OnDisk(flow);
            lagging += written != whole.back();
        });
        EXPECT_EQ(lagging, 0) << "steps after which the file held less than the game";
        const int writes = disk.steps;
        ASSERT_NE(whole.front(), whole.back()) << "the flow changes nothing";
        player_.reset();

        for (int step = 1; step <= writes; ++step) {
            SCOPED_TRACE(engine::Format("failing from step {0} of {1}", step, writes));
            tests::FaultyDisk full;
            full.pieceSize = SIZE_MAX;
            full.FillFrom(step);
            Play(flow, full, [] {});
            EXPECT_THAT(whole, testing::Contains(OnDisk(flow))) << "the file holds none of the whole states";
            player_.reset();
            log_.TakeErrors("No space left on device");
        }
    }
}

}  // namespace
