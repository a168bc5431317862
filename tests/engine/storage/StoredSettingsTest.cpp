#include "engine/storage/StoredSettings.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/storage/Disk.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using StoredSettingsTest = EngineTest;

TEST_F(StoredSettingsTest, ValuesSurviveAKillAndKeepTheirTypes) {
    StoredSettings::SetInt("Level", 7);
    StoredSettings::SetText("Language", "中文");
    RestartEngine();

    EXPECT_EQ(StoredSettings::FindInt("Level"), 7);
    EXPECT_EQ(StoredSettings::FindText("Language"), "中文");
    EXPECT_FALSE(StoredSettings::FindInt("Language"));
    EXPECT_FALSE(StoredSettings::FindText("Missing"));
}

TEST_F(StoredSettingsTest, ABrokenFileCountsAsEmptyAndIsReplaced) {
    for (const char* content : {"{\"Level\": ", "[1]", "\xff\xfe"}) {
        Disk().ReplaceFile(saveDir_.Path() + "/settings.json", content);
        RestartEngine();
        EXPECT_FALSE(StoredSettings::FindInt("Level"));
        StoredSettings::SetInt("Level", 2);
        RestartEngine();
        EXPECT_EQ(StoredSettings::FindInt("Level"), 2);
    }
}

TEST_F(StoredSettingsTest, AFailedWriteIsLoggedAndTheValueHoldsForTheRun) {
    Application::SetSaveDir(saveDir_.Path() + "/missing");
    StoredSettings::SetInt("Level", 2);
    EXPECT_EQ(log_.TakeErrors("cannot be written"), 1);
    EXPECT_EQ(StoredSettings::FindInt("Level"), 2);
}

TEST_F(StoredSettingsTest, FailingWritesAreLoggedOnceUntilOneSucceeds) {
    const std::string draft = saveDir_.Path() + "/settings.json.tmp";
    for (int round = 1; round <= 2; ++round) {
        std::filesystem::create_directory(draft);
        for (int level = 1; level <= 3; ++level) StoredSettings::SetInt("Level", 10 * round + level);
        EXPECT_EQ(log_.TakeErrors("cannot be written"), 1);
        std::filesystem::remove(draft);
        StoredSettings::SetInt("Level", round);
    }
    RestartEngine();
    EXPECT_EQ(StoredSettings::FindInt("Level"), 2);
}

}  // namespace
}  // namespace tests
