/*
 * Tests that a KeyValueFile keeps its values through restarts, failed writes, kills and damage.
 * The helpers open a fresh object each time, so a value that comes back was read from the disk and
 * not from memory. A FaultyDisk under all of them counts the steps of a flush, can fail a chosen
 * one, and records the order of the calls.
 */
#include "engine/storage/KeyValueFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyDisk.h"

namespace tests {
namespace {

using namespace engine;
using Value = KeyValueFile::Value;

class KeyValueFileTest : public testing::Test {
protected:
    // Also works before the first save: loading a file that does not exist yields an empty one.
    KeyValueFile Open(std::string password = "secret") {
        KeyValueFile file(path_, std::move(password), disk_);
        file.Load();
        return file;
    }
    void Store(std::string_view key, Value value) {
        KeyValueFile file = Open();
        file.Set(key, std::move(value));
        file.Flush();
    }
    Value Stored(std::string_view key) {
        const KeyValueFile file = Open();
        // The text "absent" stands for a missing key, so that a comparison fails instead of
        // reading through null.
        return file.Find(key) ? *file.Find(key) : Value{std::string("absent")};
    }
    std::string Bytes() { return disk_.ReadFile(path_).value(); }

    // Declared before the path, which is built from it.
    TempDir dir_;
    std::string path_ = dir_.Path() + "/test.sav";
    FaultyDisk disk_;
};

TEST_F(KeyValueFileTest, EveryTypeComesBackAndNothingIsReadableOnDisk) {
    const Value values[] = {
        true, INT32_MIN, INT64_MIN, UINT64_MAX, std::string("plain\0text", 10), KeyValueFile::Composite{"list", "[1]"}};
    for (const Value& value : values) Store("key" + std::to_string(value.index()), value);

    for (const Value& value : values) EXPECT_EQ(Stored("key" + std::to_string(value.index())), value);
    EXPECT_EQ(Bytes().find("plain"), std::string::npos);
    EXPECT_THROW(Open("another"), StorageError);
}

TEST_F(KeyValueFileTest, WritesOnlyAfterAChangeAndNeverTheSameBytesTwice) {
    KeyValueFile file = Open();
    file.Set("coins", 1);
    file.Flush();
    const std::string first = Bytes();

    disk_.steps = 0;
    file.Set("coins", 1);
    file.Remove("absent");
    file.Flush();
    // Setting an equal value or removing an unknown key is no change, so the flush leaves the disk
    // alone.
    EXPECT_EQ(disk_.steps, 0);

    // Back at the old value, but changed in between: the flush writes, and the same content must
    // give different bytes.
    file.Set("coins", 2);
    file.Set("coins", 1);
    file.Flush();
    EXPECT_NE(Bytes(), first);
}

TEST_F(KeyValueFileTest, AFailureAtAnyStepLeavesTheOldFileAndTheNextFlushMendsIt) {
    Store("coins", 0);
    // Each step up to this count has to make a flush fail below, so it may hold no steps but those
    // of a flush.
    const int stepsOfAFlush = disk_.steps;
    ASSERT_GT(stepsOfAFlush, 3);

    KeyValueFile file = Open();
    for (int step = 1; step <= stepsOfAFlush; ++step) {
        SCOPED_TRACE(step);
        file.Set("coins", step);
        // Counted from the disk's first step: after 10 steps, failing the third of this flush
        // means 13.
        disk_.failingStep = disk_.steps + step;
        EXPECT_THROW(file.Flush(), StorageError);
        EXPECT_EQ(Stored("coins"), Value{step - 1});
        // One entry is the save itself, so the failed flush has left no draft behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);

        // Nothing is set again: the file must still know that its change has not been saved.
        file.Flush();
        EXPECT_EQ(Stored("coins"), Value{step});
    }
}

TEST_F(KeyValueFileTest, TheNewFileReachesTheDiskBeforeItTakesTheOldOnesName) {
    Store("coins", 0);
    disk_.calls.clear();
    Store("coins", 1);

    // Renamed unsynced, a file can be found empty after a power cut, and the old one is gone.
    ASSERT_GT(disk_.calls.size(), 2u);
    const std::vector<std::string> last(disk_.calls.end() - 2, disk_.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"sync", "rename"}));
    EXPECT_EQ(std::ranges::count(disk_.calls, "write"), std::ssize(disk_.calls) - 2);
}

TEST_F(KeyValueFileTest, AKillDuringFlushesLeavesAWholeSave) {
    // A killed process loses nothing that it has already handed to the system, so syncing would
    // only slow the flushes down.
    disk_.syncs = false;
    KeyValueFile file = Open();
    const auto flushRound = [&](int round) {
        file.Set("paid", round);
        // The length follows from the round, 2250 for round 750, so a save that mixes two rounds
        // gives itself away.
        file.Set("goods", std::string(2000 + round % 500, 'x'));
        file.Flush();
    };
    // A save must exist before the first kill, which may come before the writer has flushed at
    // all.
    flushRound(0);

    RandomStream random(1);
    for (int kills = 0; kills < 40; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Ends the writer by itself should the test die before it can kill it.
            alarm(10);
            for (int round = 1;; ++round) flushRound(round);
        }
        usleep(random.Range(200, 5000));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the file while it is
        // read.
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(std::get<std::string>(Stored("goods")).size(), 2000u + std::get<int>(Stored("paid")) % 500);
    }
}

TEST_F(KeyValueFileTest, NoTruncatedOrBitFlippedFileLoads) {
    Store("coins", 7);
    const std::string whole = Bytes();
    const auto loads = [&](const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before Open() reads it.
        std::ofstream(path_, std::ios::binary) << bytes;
        try {
            Open();
            return true;
        } catch (const StorageError&) {
            return false;
        }
    };

    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // Flips one bit in each byte, a different one each time: bit 0 of byte 0, bit 1 of byte 9.
        flipped[at] ^= static_cast<char>(1 << at % 8);
        EXPECT_FALSE(loads(flipped)) << "flipped at " << at;
        // Starts with a cut to nothing: an empty file is damage, unlike a missing one.
        EXPECT_FALSE(loads(whole.substr(0, at))) << "cut at " << at;
    }
    EXPECT_FALSE(loads(whole + '\0'));
    // Shows that the refusals above come from the damage and not from the way the bytes are
    // written here.
    EXPECT_TRUE(loads(whole));
}

}  // namespace
}  // namespace tests
