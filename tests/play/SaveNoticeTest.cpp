#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "app/launch/SaveFolder.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Disk.h"
#include "game/foundation/save/Sav.h"
#include "game/guide/GuideController.h"
#include "tests/play/PlayTest.h"
#include "tests/support/FaultyDisk.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char kNotice[] = "NoticeText";
constexpr char kAnswer[] = "OKBtn";
/// Of game time, in seconds: the notice comes with the home screen's first frames.
constexpr double kNoticeDelay = 2;

class SaveNoticeTest : public tests::PlayTest {
protected:
    std::set<std::string> FilesInSaveFolder() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(saveDir_.Path()))
            names.insert(entry.path().filename());
        return names;
    }
};

TEST_F(SaveNoticeTest, ADamagedSaveIsToldOnceAboveTheTutorialWithTheNameThatKeepsIt) {
    engine::Disk().ReplaceFile(saveDir_.Path() + "/game.sav", "a stage-20 save with one bit flipped");
    Start();
    player_->Until(kNotice, kNoticeDelay);
    EXPECT_THAT(player_->Text(kNotice), HasSubstr("game.sav.damaged in " + saveDir_.Path()));
    EXPECT_TRUE(player_->WaitFor([] { return GuideController::Instance()->IsOnScreen(); }, 5));

    // A real touch: it reaches the button only when nothing of the tutorial lies over it.
    player_->Tap(kAnswer);
    EXPECT_FALSE(player_->IsActive(kNotice));
    QuitAndRestart();
    player_->Wait(kNoticeDelay);
    EXPECT_FALSE(player_->IsActive(kNotice));
    EXPECT_EQ(engine::Disk().ReadFile(saveDir_.Path() + "/game.sav.damaged"), "a stage-20 save with one bit flipped");
}

TEST_F(SaveNoticeTest, ASaveThatCannotBeWrittenIsToldAboveTheTutorialOnceEachTimeWritesBeginToFail) {
    struct Case {
        int error;
        const char* told;
    };
    for (const auto& [error, told] : {Case{ENOSPC, "storage is full"}, {EACCES, "may not write to its save folder"}}) {
        SCOPED_TRACE(told);
        Start();
        EXPECT_TRUE(player_->WaitFor([] { return GuideController::Instance()->IsOnScreen(); }, 5));
        tests::FaultyDisk disk;
        Sav::UseDisk(disk);
        const auto failWrites = [&] {
            disk.Fill();
            disk.error = error;
            // A pause writes the save; each failure after the first is the same one.
            for (int pause = 0; pause < 3; ++pause) player_->Away(1);
        };
        failWrites();
        player_->Until(kNotice, kNoticeDelay);
        EXPECT_THAT(player_->Text(kNotice), HasSubstr(told));
        // A real touch: it reaches the button only when nothing of the tutorial lies over it.
        player_->Tap(kAnswer);
        EXPECT_FALSE(player_->IsActive(kNotice));
        player_->Away(1);
        player_->Wait(kNoticeDelay);
        EXPECT_FALSE(player_->IsActive(kNotice));

        disk.Mend();
        player_->Away(1);
        player_->Wait(kNoticeDelay);
        EXPECT_FALSE(player_->IsActive(kNotice));
        failWrites();
        player_->Until(kNotice, kNoticeDelay);
        player_->Tap(kAnswer);
        EXPECT_EQ(log_.TakeErrors("Save file:"), 2);
        player_.reset();
    }
}

TEST_F(SaveNoticeTest, AGameWhoseSaveFolderWasTakenOverWritesNothingMoreThereAndSaysSoOnce) {
    SkipGuides();
    Start({{"GK", "5"}});
    player_->Wait(1);
    EXPECT_TRUE(FilesInSaveFolder().contains("analytics.jsonl"));

    // The player deletes the folder to start afresh, and a second copy of the game makes it anew.
    fs::remove_all(saveDir_.Path());
    const app::SaveFolder second(saveDir_.Path());
    engine::Disk().ReplaceFile(saveDir_.Path() + "/game.sav", "the second copy's stage 12");
    const auto expectOnlyTheSecondCopysFiles = [&] {
        EXPECT_EQ(FilesInSaveFolder(), (std::set<std::string>{"game.sav", "lock"}));
        EXPECT_EQ(engine::Disk().ReadFile(saveDir_.Path() + "/game.sav"), "the second copy's stage 12");
    };
    // A pause flushes the save and sends analytics; a new language is a setting.
    player_->Away(60);
    engine::Localization::SetCurrentLanguage(engine::Localization::kChinese);
    player_->Wait(1);
    expectOnlyTheSecondCopysFiles();

    player_->Until(kNotice, kNoticeDelay);
    EXPECT_THAT(player_->Text(kNotice), HasSubstr(saveDir_.Path()));
    player_->Tap(kAnswer);
    player_->Away(60);
    player_->Wait(kNoticeDelay);
    EXPECT_FALSE(player_->IsActive(kNotice));
    expectOnlyTheSecondCopysFiles();
    EXPECT_EQ(log_.TakeErrors("removed or replaced"), 1);
}

}  // namespace
