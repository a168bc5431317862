/*
 * Checks the store behind the save file: what it keeps, when it writes, and what it does with a
 * file it cannot use. Values live in memory after Initialize, and Set changes them there; they
 * reach the disk with a Flush, or at the end of the outermost Batch. Reopen ends the run without
 * flushing, so what it finds had really been written. The later tests put damage, links, a read
 * error or a full disk in the way. Content that cannot be decoded is set aside and play starts
 * afresh, whereas a file that cannot be read stops the start and stays untouched.
 */
#include "game/foundation/save/Sav.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Resources.h"
#include "engine/storage/Disk.h"
#include "tests/game/GameTest.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/WithoutWaiting.h"

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;

class SavTest : public GameTest {
protected:
    // The restart closes the store and drops unflushed values; Initialize then reads the file as a
    // new run would.
    void Reopen() {
        RestartEngine();
        Sav::Initialize();
    }

    const std::string file_ = saveDir_.Path() + "/game.sav";
};

TEST_F(SavTest, EveryKeyOfTheCatalogueSurvivesARestart) {
    const std::string soldiers = R"([{"index":14,"category":0,"type":"bow","formation":0,"level":3}])";
    const std::string item =
        R"({"id":4,"order":2,"type":"gun","level":2,"state":1,"startTime":638000000001234567,"CdTime":60,"gooodsType":1,)"
        R"("goodsInfo":3,"shopData":{"id":4,"name":"每日","goodsType":1,"goodsInfo":2,"value1":3,"value2":4,)"
        R"("value3":["a","b"],"value4":[5,6],"value5":7,"coinType":8,"price":9}})";
    // A JSON string that itself holds quotes, a backslash and a line break. The comparison is by
    // text, so the escapes must come back in the same form.
    const std::string text = R"("{\"a\":\"\\\"}\u000a")";
    // Keys whose values are not plain ints, many at the edge of their type: COIN is the largest
    // unsigned 64-bit number, and the startTime above has more digits than a double can hold. In
    // DailyRefreshTime 4 stands before 1, so the order of entries must last too.
    const std::map<std::string_view, std::string> notInts{
        {"COIN", "18446744073709551615"},
        {"JADE", "5"},
        {"offLineTimer", "-9223372036854775807"},
        {"SOUND", "false"},
        {"SHAKE", "true"},
        {"RateTip", "true"},
        {"DoubleAtSpeed", "true"},
        {"Version", text},
        {"JADE_REFRESH_TIME", text},
        {"JADE_PRODUCE_STATE_SOLDIER", text},
        {"JADEPRODUCESTATE_PROPERTY", "\"\""},
        {"SOLDIERS", soldiers},
        {"Soldier_Cache", "[]"},
        {"CurrUnlockSoldiers", "[" + text + "]"},
        {"CurrAtrributeTask", "[3,1]"},
        {"DailySelectionList", "[" + item + "," + item + "]"},
        {"DailyRefreshTime", "{\"4\":" + item + ",\"1\":" + item + "}"},
        {"AchievementList",
         R"([{"acDef":{"name":"n","visualOrder":1,"id":2,"desc_fmt":"d","cond":"c","target":"t","progress":3,)"
         R"("progressGrow":4,"maxPhase":5,"goldAward":6},"progressNum":9000000000,"rewarded":true,"accomplished":true,)"
         R"("phase":2,"invisible":false}])"},
        {"AltarAttributeList", R"({"bow":{"type":"bow","name":"","list":[{"type":"hp","num":4}]}})"},
        {"RewardsInFlight", R"([{"coins":9,"reason":"r","direct":true}])"},
    };
    std::map<std::string_view, std::string> values = notInts;
    // Fills in the remaining keys with a different number each, so that two keys mixed up would
    // show. emplace leaves the entries above as they are.
    for (int number = -20; const std::string_view key : SaveCatalogue::Keys())
        values.emplace(key, std::to_string(++number));

    for (const auto& [key, json] : values) Preset(key, json);
    Sav::Flush();
    Reopen();

    // A new key changes this count. An int key needs nothing more, any other type needs an entry
    // above.
    EXPECT_EQ(values.size(), 48u);
    for (const auto& [key, json] : values) EXPECT_EQ(Saved(key), json) << key;
}

TEST_F(SavTest, APresetMustFitItsKey) {
    EXPECT_THROW(Preset("NoSuchKey", "1"), ContentError);
    EXPECT_THROW(Preset("COIN", "-1"), ContentError);
    // A misspelt field is refused too, and the refused value leaves nothing behind.
    EXPECT_THROW(Preset("SOLDIERS", R"([{"levle":1}])"), ContentError);
    EXPECT_EQ(Saved("SOLDIERS"), "null");
}

TEST_F(SavTest, AMissingKeyOrAnotherTypeIsAnErrorButAClosedStoreIsSilent) {
    // The store is not open yet: the value is dropped and the read gives 0 without an error.
    Sav::Set("a", 1);
    Sav::Flush();
    EXPECT_EQ(Sav::Get<int>("a"), 0);

    Sav::Initialize();
    // A caller that brings its own default accepts a missing key, so just the next line is logged.
    EXPECT_EQ(Sav::Get("a", 5), 5);
    EXPECT_EQ(Sav::Get<int>("a"), 0);
    EXPECT_EQ(log_.TakeErrors("a is missing"), 1);

    Sav::Set("a", std::vector<int>{});
    // Opening an open store keeps what is in memory: the list is still there, though it was never
    // flushed.
    Sav::Initialize();
    EXPECT_EQ(Sav::Get("a", 5), 5);
    // The list is empty, yet its element type still counts. Unlike a missing key, a wrong type is
    // logged even when a default is given.
    Sav::Get<std::vector<std::string>>("a");
    EXPECT_EQ(log_.TakeErrors("another type"), 2);
}

TEST_F(SavTest, OnlyFlushedValuesSurviveAKillAndABatchFlushesAtItsEnd) {
    Sav::Initialize();
    {
        const Sav::Batch outer;
        {
            const Sav::Batch inner;
            Sav::Set("paid", 1);
            // Inside a batch a flush is put off, and the end of the inner batch does not write
            // either. The file first appears when the outer one ends, with the payment and the
            // goods together.
            Sav::Flush();
        }
        EXPECT_FALSE(std::filesystem::exists(file_));
        Sav::Set("goods", 1);
    }
    // Set after the last write, so the kill takes it.
    Sav::Set("late", 1);
    Reopen();

    EXPECT_TRUE(Sav::Has("paid") && Sav::Has("goods"));
    EXPECT_FALSE(Sav::Has("late"));
    EXPECT_EQ(log_.Count("Load sav failed."), 0);
}

TEST_F(SavTest, ABatchThatAnExceptionCutsShortLeavesTheFileAsItWasForTheRestOfTheRun) {
    Sav::Initialize();
    Sav::Set("before", 1);
    Sav::Flush();
    // Unwinding ends both batches, but neither may write: memory now holds the payment without the
    // goods.
    EXPECT_THROW(
        {
            const Sav::Batch outer;
            Sav::Set("paid", 1);
            const Sav::Batch inner;
            throw ContentError("the goods cannot be built");
        },
        ContentError);
    // An ordinary flush would carry the half-done payment along with this value, so nothing more
    // is written until the next run.
    Sav::Set("later", 1);
    Sav::Flush();
    Reopen();

    EXPECT_TRUE(Sav::Has("before"));
    EXPECT_FALSE(Sav::Has("paid") || Sav::Has("later"));
}

TEST_F(SavTest, DamagedFilesAreSetAsideAndThePlayerStartsAfresh) {
    std::vector<std::optional<std::string>> told;
    // The second damage is an empty file, which counts as damaged and not as a first start.
    for (const char* damage : {"first", ""}) {
        Disk().ReplaceFile(file_, damage);
        Reopen();
        told.push_back(Sav::TakeSetAsideFile());
        EXPECT_FALSE(Sav::Has("GK"));
        Sav::Set("GK", 3);
        Sav::Flush();
    }
    // The save written after the second damage is sound, so this start has nothing to report.
    Reopen();
    told.push_back(Sav::TakeSetAsideFile());

    // The second copy takes a new name instead of replacing the first.
    EXPECT_THAT(told, testing::ElementsAre(file_ + ".damaged", file_ + ".damaged.2", std::nullopt));

    EXPECT_EQ(log_.Count("Load sav failed."), 2);
    EXPECT_EQ(Disk().ReadFile(file_ + ".damaged"), "first");
    EXPECT_EQ(Disk().ReadFile(file_ + ".damaged.2"), "");
    EXPECT_EQ(Saved("GK"), "3");
}

TEST_F(SavTest, ASaveThatCannotBeReadForAnotherReasonThanDamageStopsTheStartAndIsLeftAsItIs) {
    Sav::Initialize();
    Sav::Set("GK", 3);
    Sav::Flush();
    const std::string saved = Disk().ReadFile(file_).value();

    FaultyDisk failingReads;
    failingReads.readError = EIO;
    const std::string aside = saveDir_.Path() + "/aside";
    // Builds a step that runs later, when its case comes up: the good save is moved aside and
    // something else takes its name. The step is captured by value because the parameter is gone
    // by then.
    const auto inItsPlace = [&](std::function<void()> put) {
        return [&, put] {
            std::filesystem::rename(file_, aside);
            put();
        };
    };
    struct Case {
        const char* cause;
        std::function<void()> make;
        std::string complaint;
    };
    const std::string gone = saveDir_.Path() + "/gone.sav";
    const Case cases[] = {
        {"a read error", [&] { Sav::UseDisk(failingReads); }, std::string(": ") + std::strerror(EIO)},
        {"a folder in its place", inItsPlace([&] { std::filesystem::create_directory(file_); }), ": Is a directory"},
        {"a named pipe in its place", inItsPlace([&] { mkfifo(file_.c_str(), 0600); }), ": it is a named pipe"},
        {"a link to an endless device in its place",
         inItsPlace([&] { std::filesystem::create_symlink("/dev/zero", file_); }), ": it is a device"},
        {"a file far larger than any save", inItsPlace([&] {
             // One byte over the limit is enough, and the message rounds it up to 65 MB.
             // Stretching the file makes it that large without writing the bytes.
             Disk().ReplaceFile(file_, saved);
             std::filesystem::resize_file(file_, Disk::kMostBytes + 1);
         }),
         ": it holds 65 MB, more than the 64 MB"},
        // Were it taken for no save yet, the first flush would make a fresh one where the progress used to be.
        {"a link to a link to nothing in its place", inItsPlace([&] {
             std::filesystem::create_symlink("middle.sav", file_);
             std::filesystem::create_symlink(gone, saveDir_.Path() + "/middle.sav");
         }),
         " is a link to middle.sav, which is a link to " + gone + ", which does not exist"},
    };
    for (const auto& [cause, make, complaint] : cases) {
        SCOPED_TRACE(cause);
        RestartEngine();
        // Comes after the restart, which brings back the ordinary disk; otherwise the read error
        // of the first case would hide the complaints of the others.
        make();
        // Opening a named pipe to read waits for a writer and /dev/zero never ends, so a start
        // that tried either would hang instead of failing.
        RunWithoutWaiting(file_, [&] {
            try {
                Sav::Initialize();
                ADD_FAILURE() << "the start goes on";
            } catch (const StorageError& error) {
                EXPECT_THAT(error.what(), HasSubstr(file_ + complaint));
            }
        });
        // After the failed start the store stays closed. These two calls must do nothing, or a
        // fresh save would take the place of the progress.
        Sav::Set("GK", 1);
        Sav::Flush();
        EXPECT_FALSE(Sav::Has("GK"));
        EXPECT_FALSE(std::filesystem::exists(file_ + ".damaged") || std::filesystem::exists(gone));
        // The read error moved nothing, so there is nothing to put back. In the other cases the
        // substitute goes first, since a file cannot be renamed onto a folder; remove takes a link
        // itself, not what it names.
        if (std::filesystem::exists(aside)) {
            std::filesystem::remove(file_);
            std::filesystem::rename(aside, file_);
        }
        EXPECT_EQ(Disk().ReadFile(file_), saved);
    }
    Reopen();
    EXPECT_EQ(Saved("GK"), "3");
    // That message is kept for damaged content and must not appear for a file that could not be
    // read.
    EXPECT_EQ(log_.Count("Load sav failed."), 0);
}

TEST_F(SavTest, ASaveReachedThroughALinkIsWrittenThroughItAndTheLinkStays) {
    namespace fs = std::filesystem;
    const TempDir elsewhere;
    const std::string target = elsewhere.Path() + "/progress.sav";
    const struct {
        const char* what;
        std::function<void()> link;
    } cases[] = {
        {"an absolute link", [&] { fs::create_symlink(target, file_); }},
        {"a relative link", [&] { fs::create_symlink(fs::relative(target, saveDir_.Path()), file_); }},
        // The second is relative to its own folder, not to the save folder.
        {"a link to a link",
         [&] {
             fs::create_symlink(elsewhere.Path() + "/link.sav", file_);
             fs::create_symlink("progress.sav", elsewhere.Path() + "/link.sav");
         }},
    };
    for (const auto& [what, link] : cases) {
        SCOPED_TRACE(what);
        // Clears what the case before left. A name that does not exist is no error for remove.
        for (const std::string& file : {file_, target, elsewhere.Path() + "/link.sav"}) fs::remove(file);
        Reopen();
        Sav::Set("GK", 3);
        Sav::Flush();
        // The save is made as a plain file, moved to the other folder and then reached through the
        // link.
        fs::rename(file_, target);
        link();
        const std::string before = Disk().ReadFile(target).value();

        Reopen();
        EXPECT_EQ(Saved("GK"), "3");
        Sav::Set("GK", 4);
        Sav::Flush();

        // Renaming a finished draft onto the link's own name would replace the link and leave the
        // target with the old progress.
        EXPECT_TRUE(fs::is_symlink(file_));
        EXPECT_NE(Disk().ReadFile(target), before);
        // The draft may be made in either folder, so both are searched.
        for (const std::string& folder : {saveDir_.Path(), elsewhere.Path()})
            for (const auto& file : fs::directory_iterator(folder))
                EXPECT_NE(file.path().extension(), ".tmp") << "a draft is left: " << file.path();
        Reopen();
        EXPECT_EQ(Saved("GK"), "4");
    }
}

TEST_F(SavTest, ADamagedSaveReachedThroughALinkIsSetAsideBesideWhatItNamesAndTheLinkNamesAFreshOneAtOnce) {
    namespace fs = std::filesystem;
    const TempDir elsewhere;
    const std::string target = elsewhere.Path() + "/progress.sav";
    Disk().ReplaceFile(target, "a stage-20 save with one bit flipped");
    fs::create_symlink(target, file_);

    Reopen();
    // The name is built from the target, so the copy lies in the folder of the real file and not
    // beside the link.
    EXPECT_EQ(Sav::TakeSetAsideFile(), target + ".damaged");
    EXPECT_EQ(Disk().ReadFile(target + ".damaged"), "a stage-20 save with one bit flipped");
    EXPECT_TRUE(fs::is_symlink(file_));
    // Killed before any change, the game must still find a save where the link points.
    Reopen();
    // The fresh save is already on disk, and this start has nothing to set aside.
    EXPECT_EQ(Sav::TakeSetAsideFile(), std::nullopt);
    Sav::Set("GK", 5);
    Sav::Flush();
    Reopen();
    EXPECT_EQ(Saved("GK"), "5");
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(log_.Count("Load sav failed."), 1);
}

TEST_F(SavTest, AFullDiskIsLoggedAndReportedOnceUntilAFlushSucceedsAndTheLastSaveStillLoads) {
    Sav::Initialize();
    FaultyDisk disk;
    Sav::UseDisk(disk);
    Sav::Set("GK", 3);
    Sav::Flush();
    const auto fillAndFlush = [&] {
        disk.Fill();
        // Each round sets another value, so there is something to write every time. Five failures
        // in a row still make one line in the log.
        for (int cells = 1; cells <= 5; ++cells) {
            Sav::Set("LATTICE", cells);
            Sav::Flush();
        }
    };

    fillAndFlush();
    EXPECT_EQ(log_.TakeErrors("No space left on device"), 1);
    EXPECT_EQ(Sav::TakeWriteFailure(), std::make_error_code(std::errc::no_space_on_device));
    // Taking the failure clears it, so the player is told once.
    EXPECT_EQ(Sav::TakeWriteFailure(), std::nullopt);
    RestartEngine();
    Sav::Initialize();
    // The failed writes left the earlier file whole: GK is there and none of the five values is.
    EXPECT_EQ(Saved("GK"), "3");
    EXPECT_FALSE(Sav::Has("LATTICE"));

    Sav::UseDisk(disk);
    disk.Mend();
    Sav::Set("LATTICE", 6);
    // A flush that succeeds ends the series, so the next failure is logged and reported anew.
    Sav::Flush();
    EXPECT_EQ(Sav::TakeWriteFailure(), std::nullopt);
    fillAndFlush();
    EXPECT_EQ(log_.TakeErrors("No space left on device"), 1);
    EXPECT_TRUE(Sav::TakeWriteFailure());
    // Finds the 6 of the good flush, not the 5 that memory held last.
    Reopen();
    EXPECT_EQ(Saved("LATTICE"), "6");
}

TEST_F(SavTest, AFailedFlushIsLoggedAndTriedAgain) {
    Sav::Initialize();
    // A folder with the draft's name makes the write fail before the save itself is touched.
    std::filesystem::create_directory(file_ + ".tmp");
    Sav::Set("GK", 3);
    Sav::Flush();
    EXPECT_EQ(log_.TakeErrors("game.sav"), 1);

    std::filesystem::remove(file_ + ".tmp");
    // No new Set is needed: the failed flush left the change waiting.
    Sav::Flush();
    Reopen();
    EXPECT_EQ(Saved("GK"), "3");
}

TEST_F(SavTest, AWipedSaveStaysWipedThroughTheQuit) {
    BootRecords();
    Sav::Clear();
    Sav::DeleteFile();
    // Quitting would normally save the records; after a wipe it must not bring the file back.
    engine_->Quit();
    EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace tests
