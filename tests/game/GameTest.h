#pragma once

#include <string>
#include <string_view>

#include "game/Boot.h"
#include "game/foundation/save/SaveCatalogue.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FinishedGuides.h"

namespace tests {

/// The game on the shipped content, with an empty save folder. Nothing runs until the test calls Boot.
class GameTest : public EngineTest {
protected:
    /// Stores a save value before the boot, as in `Preset("GK", "20")`.
    static void Preset(std::string_view key, std::string_view json) { SaveCatalogue::SetJson(key, json); }
    /// Presets a finished tutorial.
    static void SkipGuides() {
        for (const auto& [key, json] : kFinishedGuides) Preset(key, json);
    }
    /// A save value as JSON, or "null".
    static std::string Saved(std::string_view key) { return SaveCatalogue::GetJson(key).value_or("null"); }

    /// Boots, and plays until the first stage is prepared and the services are up.
    void Boot() {
        BootGame();
        Advance(kStartUpSeconds);
    }
    /// Boots the save store, the tables and the player record alone: no scene, no battle, no screens.
    void BootRecords();
    /// Ends the run without letting it save, and boots again on the same save folder.
    void KillAndBoot() {
        RestartEngine();
        Boot();
    }
    void QuitAndBoot() {
        engine_->Quit();
        KillAndBoot();
    }

private:
    static constexpr double kStartUpSeconds = 0.3;
};

}  // namespace tests
