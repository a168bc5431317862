#pragma once

#include <gmock/gmock.h>

#include <map>
#include <ranges>

#include "device/standin/StandIns.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/home/MainWindow.h"
#include "tests/play/PlayTest.h"

namespace tests {

/// The normal stages after the tutorial: the home screen, the battle and its result.
class CampaignTest : public PlayTest {
protected:
    /// The game would find its save folder gone, which it takes for another copy's.
    ~CampaignTest() override { player_.reset(); }

    static constexpr int kAllCells = 36;
    /// No lone soldier kills much here, and every type has long been unlocked.
    static constexpr int kHopelessStage = 151;

    struct Setup {
        int stage = 1;
        /// Swordsmen, beside the one archer that every army has.
        int soldiers = 0;
        int level = 1;
        int cells = kAllCells;
        int coins = 0;
    };

    /// A new save.
    void StartWith(const Setup& setup) {
        player_.reset();
        options_.saveDir = saves_.emplace().Path();
        std::string list;
        for (int i = 0; i < setup.soldiers; ++i)
            list += Format(R"({0}{{"index":0,"type":"sword","level":{1}}})", i ? "," : "", setup.level);
        SkipGuides();
        Start({{"GK", std::to_string(setup.stage)},
               {"LATTICE", std::to_string(setup.cells)},
               {"COIN", std::to_string(setup.coins)},
               {"SOLDIERS", R"([{"index":14,"type":"bow","level":1}])"},
               {"Soldier_Cache", '[' + list + ']'}});
        Settle();
    }

    /// Waits for the field, and declines a new soldier's video.
    void Settle() {
        player_->Wait(2);
        if (player_->IsActive("soldierIcon")) Tap("closeBtn");
    }
    /// Leaves time for a window to open, and for the button to take another tap.
    void Tap(const playtest::Place& place) {
        player_->Tap(place);
        player_->Wait(0.5);
    }
    /// Up to the result's last button.
    void Fight(const char* button = "FightButton") {
        player_->Tap(button);
        player_->Until("btn_GoAhead", 150);
        player_->Wait(1);
    }

    /// Lets a video fail in every way that one can. `open` brings up the button, and `expectNothingPaid` follows each.
    void FailVideos(
        const std::string& button, const std::function<void()>& expectNothingPaid,
        const std::function<void()>& open = [] {}) {
        using enum device::AdsMode;
        for (const device::AdsMode mode : {Ready, Broken, Empty}) {
            SCOPED_TRACE(Format("{0}, mode {1}", button, static_cast<int>(mode)));
            open();
            device::StandIns().ads = mode;
            player_->Tap(button);
            if (mode != Broken) {
                EXPECT_TRUE(player_->IsActive("WaitingView"));
                EXPECT_FALSE(SoundIsOn());
            }
            if (mode == Ready) {
                player_->Wait(1);
                player_->Tap("Close");
            }
            player_->Wait(2);
            EXPECT_FALSE(player_->IsActive("WaitingView"));
            EXPECT_TRUE(SoundIsOn());
            EXPECT_TRUE(MainWindow::Instance()->CanDoubleCoinCold);
            expectNothingPaid();
            device::StandIns().ads = Ready;
            player_->Wait(kVideoReloadTime);
        }
    }

    bool SoundIsOn() const { return player_->Require("UICamera").RequireComponent<AudioListener>()->IsEnabled(); }
    static std::int64_t Coins() { return static_cast<std::int64_t>(PlayerData::Instance()->Coin()); }
    static int Tally() { return zubdemo::vorn::GameData::Instance()->CurrFightGotGold; }
    static const ReadTablesManager& Tables() { return *ReadTablesManager::Instance(); }

    /// The pieces by cell, as "sword2".
    static std::map<int, std::string> Board() {
        std::map<int, std::string> pieces;
        for (const SoldierDrag* piece : PlayerDrapScene::Instance()->soldierDragList) {
            const SoldierRecord& soldier = piece->GetData();
            EXPECT_TRUE(pieces.emplace(soldier->index, Format("{0}{1}", soldier->type, soldier->level)).second);
        }
        return pieces;
    }
    static int CountOf(const std::string& piece) {
        return static_cast<int>(std::ranges::count(Board() | std::views::values, piece));
    }

private:
    /// A load that has failed is tried again after ten seconds.
    static constexpr double kVideoReloadTime = 12;
    std::optional<TempDir> saves_;
};

}  // namespace tests
