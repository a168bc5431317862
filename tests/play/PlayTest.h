#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/BuildSettings.h"
#include "game/foundation/GameData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FinishedGuides.h"
#include "tools/playtest/Player.h"

namespace tests {

/// The whole game with the shipped content, played by touch on an empty save folder.
///
///     Start({{"GK", "20"}});
///     player_->Tap("btn_Fight");
///     KillAndRestart();
///     EXPECT_EQ(player_->Saved("GK"), "20");
class PlayTest : public testing::Test {
protected:
    static constexpr double kWholeVideo = 3.5;

    PlayTest() { options_.saveDir = saveDir_.Path(); }

    /// Stores the values, and boots the game with `options_`. A game that is still running is killed first.
    void Start(std::vector<playtest::SaveValue> presets = {}) {
        if (std::exchange(skipGuides_, false))
            for (const auto& [key, json] : kFinishedGuides) presets.insert(presets.begin(), {key, json});
        player_.emplace(options_, presets);
    }
    /// The next Start finds the tutorial finished.
    void SkipGuides() { skipGuides_ = true; }
    void QuitAndRestart() {
        player_->Quit();
        Start();
    }
    /// Only what had reached the disk is left.
    void KillAndRestart() { Start(); }

    /// Taps the fight button as the start arrow points at the power level, 0 being a perfect stop and 3 a miss.
    void FightAtArrowLevel(int level) {
        const engine::SceneObject& arrow = player_->Require("trfArrow");
        const auto pointsAtLevel = [&] {
            const float turn = arrow.LocalEuler().z;
            return zubdemo::vorn::GameData::Instance()->GetArrowPowerupLevel(std::min(turn, 360 - turn)) == level;
        };
        EXPECT_TRUE(player_->WaitFor([&] { return !pointsAtLevel(); }, 2) && player_->WaitFor(pointsAtLevel, 2));
        player_->Tap("FightButton");
    }

    /// Closes the video that has just been asked for after so long. By default it is seen whole.
    void WatchVideo(double seconds = kWholeVideo) {
        player_->Until("TestVideo", 2);
        player_->Wait(seconds);
        player_->Tap("Close");
        player_->Wait(0.1);
    }
    /// The same, for the video that this button offers.
    void Watch(const std::string& button, double seconds = kWholeVideo) {
        player_->Tap(button);
        WatchVideo(seconds);
    }

    /// What a kill would leave of the value: the save file's, as the next start reads it. None when the file lacks it.
    template <class T>
    std::optional<T> OnDisk(std::string_view key) const {
        engine::Disk disk;
        engine::KeyValueFile file(options_.saveDir + "/game.sav", BuildSettings::Get().savePassword, disk);
        file.Load();
        const auto* value = file.Find(key);
        return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
    }
    /// The countdown at the end of the label, as "26:03:09", in seconds; -1 when it ends in none.
    int SecondsShownIn(std::string_view path) const {
        std::smatch time;
        const std::string text = player_->Text(path);
        EXPECT_TRUE(std::regex_search(text, time, std::regex(R"((\d+):(\d\d):(\d\d)$)"))) << text;
        return time.empty() ? -1 : (std::stoi(time[1]) * 60 + std::stoi(time[2])) * 60 + std::stoi(time[3]);
    }
    /// Whether two areas of the canvas (`UiRect::BoundsIn`) share some of it; touching edges do not count.
    static bool OverlapOnCanvas(const engine::Bounds& a, const engine::Bounds& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    /// In canvas units: two buttons closer than this look as if they touched.
    static constexpr float kApart = 10;
    /// Two controls side by side, watched every step for so long while they pop in.
    struct PopInGap {
        /// In canvas units, between the left one's right edge and the right one's left edge.
        float narrowest = std::numeric_limits<float>::max();
        /// The right one was seen smaller than at rest, so the pop-in was watched.
        bool seenPopping = false;
    };
    PopInGap WatchGap(const std::string& left, const std::string& right, double seconds) {
        const engine::SceneObject& canvas = player_->Require("UICanvas");
        const auto area = [&](const std::string& path) {
            return engine::UiRect::Of(&player_->Require(path))->BoundsIn(&canvas);
        };
        PopInGap gap;
        player_->WaitFor(
            [&] {
                gap.narrowest = std::min(gap.narrowest, area(right).min.x - area(left).max.x);
                gap.seenPopping |= player_->Require(right).LocalScale().x < 1;
                return false;
            },
            seconds);
        return gap;
    }

    TempDir saveDir_;
    LogCapture log_;
    app::LaunchOptions options_;
    std::optional<playtest::Player> player_;

private:
    bool skipGuides_ = false;
};

}  // namespace tests
