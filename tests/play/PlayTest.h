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

    TempDir saveDir_;
    LogCapture log_;
    app::LaunchOptions options_;
    std::optional<playtest::Player> player_;

private:
    bool skipGuides_ = false;
};

}  // namespace tests
