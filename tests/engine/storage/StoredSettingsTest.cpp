/*
 * Writes settings, restarts the engine and looks at what the next run finds, with settings.json in
 * the save directory as the link between the two. Several tests first put something else under
 * that name, such as broken JSON, a list 100,000 deep or a named pipe, and then compare the
 * values, the log and what is left on the disk. The numbers from log_.Count run on across the
 * rounds of a test, so they are compared with a running count.
 */
#include "engine/storage/StoredSettings.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/Application.h"
#include "engine/storage/Disk.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WithoutWaiting.h"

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
    // A lookup with the wrong type finds nothing; the text is not turned into a number.
    EXPECT_FALSE(StoredSettings::FindInt("Language"));
    EXPECT_FALSE(StoredSettings::FindText("Missing"));
}

TEST_F(StoredSettingsTest, ABrokenFileCountsAsEmptyAndIsReplacedAtOnce) {
    int round = 0;
    // In turn: JSON cut off in the middle, sound JSON whose root is a list, and bytes that are not
    // UTF-8.
    for (const char* content : {"{\"Level\": ", "[1]", "\xff\xfe"}) {
        SCOPED_TRACE(content);
        Disk().ReplaceFile(saveDir_.Path() + "/settings.json", content);
        // A start reads the file twice: in the content check, and in the game.
        for (int read = 0; read < 2; ++read) {
            RestartEngine();
            EXPECT_FALSE(StoredSettings::FindInt("Level"));
        }
        // Two restarts add one log line, so the second has to find a file that the first has
        // already replaced.
        EXPECT_EQ(log_.Count("cannot be read; the settings start afresh"), ++round);
        StoredSettings::SetInt("Level", 2);
        RestartEngine();
        EXPECT_EQ(StoredSettings::FindInt("Level"), 2);
    }
}

/// A list `depth` deep: [[[...]]].
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(StoredSettingsTest, AListOrObjectIsDroppedWithOneWarningAndTheFileKeepsOnlyThePlainValues) {
    const std::string path = saveDir_.Path() + "/settings.json";
    // It grows to 800,001 characters, or 400,000 entries, and so stays below the 1,048,576 bytes
    // that the next test goes beyond.
    std::string flatList = "[1";
    while (flatList.size() < 800'000) flatList += ",1";
    flatList += "]";
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"a list 100,000 deep", R"({"Bad": )" + Nested(100'000) + R"(, "Level": 7, "Language": "中文"})"},
        {"a deep list inside an object in a second key",
         R"({"Level": 7, "Bad": {"inner": )" + Nested(100'000) + R"(}, "Language": "中文"})"},
        {"a flat list of 800 KB", R"({"Level": 7, "Language": "中文", "Bad": )" + flatList + "}"},
    };
    int round = 0;
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        Disk().ReplaceFile(path, file);
        for (int read = 0; read < 2; ++read) {
            RestartEngine();
            // The first read of a start writes the file back, and the second finds nothing more to drop.
            EXPECT_EQ(StoredSettings::FindInt("Level"), 7);
            EXPECT_EQ(StoredSettings::FindText("Language"), "中文");
            EXPECT_FALSE(StoredSettings::FindInt("Bad") || StoredSettings::FindText("Bad"));
        }
        EXPECT_EQ(log_.Count("dropped what \"Bad\" held"), ++round);
        // Language now stands before Level, though the files put in place had Level first.
        EXPECT_EQ(Disk().ReadFile(path), R"({"Language":"中文","Level":7})"
                                         "\n");
    }
}

TEST_F(StoredSettingsTest, AFileThatCannotBeReadIsLeftAsItIsAndTheValuesHoldForTheRun) {
    const std::string path = saveDir_.Path() + "/settings.json";
    const struct {
        const char* what;
        std::function<void()> put;
        std::function<bool()> stays;
    } cases[] = {
        {"a named pipe", [&] { mkfifo(path.c_str(), 0600); }, [&] { return std::filesystem::is_fifo(path); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); },
         [&] { return std::filesystem::is_symlink(path); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(path + ".gone", path); },
         [&] { return std::filesystem::is_symlink(path) && !std::filesystem::exists(path + ".gone"); }},
        {"a file of more than a megabyte",
         [&] {
             Disk().ReplaceFile(path, "{}");
             // Growing the file fills it with zero bytes up to 1,048,577, one more than 2^20.
             std::filesystem::resize_file(path, (1 << 20) + 1);
         },
         [&] { return std::filesystem::file_size(path) == (1 << 20) + 1; }},
    };
    int round = 0;
    for (const auto& [what, put, stays] : cases) {
        SCOPED_TRACE(what);
        // This removes a link itself and not its target, so /dev/zero is left alone.
        std::filesystem::remove(path);
        put();
        RestartEngine();
        // Opening a named pipe can block until someone opens the other end, so a write that went
        // to this path could hang the test.
        RunWithoutWaiting(path, [] { StoredSettings::SetInt("Level", 2); });
        EXPECT_EQ(StoredSettings::FindInt("Level"), 2);
        EXPECT_TRUE(stays());
        ++round;
        EXPECT_EQ(log_.Count(path), round);
        EXPECT_EQ(log_.Count("the settings hold only for this run"), round);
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
        // A directory under the draft's name keeps the settings from being written until it is
        // removed below.
        std::filesystem::create_directory(draft);
        for (int level = 1; level <= 3; ++level) StoredSettings::SetInt("Level", 10 * round + level);
        EXPECT_EQ(log_.TakeErrors("cannot be written"), 1);
        std::filesystem::remove(draft);
        // The write that succeeds makes the next failure count as new, so round 2 logs again. It
        // also leaves 2 as the last value on the disk.
        StoredSettings::SetInt("Level", round);
    }
    RestartEngine();
    EXPECT_EQ(StoredSettings::FindInt("Level"), 2);
}

}  // namespace
}  // namespace tests
