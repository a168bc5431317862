#pragma once

#include <optional>
#include <string>
#include <vector>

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

    TempDir saveDir_;
    LogCapture log_;
    app::LaunchOptions options_;
    std::optional<playtest::Player> player_;

private:
    bool skipGuides_ = false;
};

}  // namespace tests
