#include <gmock/gmock.h>

#include "engine/storage/Disk.h"
#include "game/guide/GuideController.h"
#include "tests/play/PlayTest.h"

namespace {

using testing::HasSubstr;

constexpr char kNotice[] = "NoticeText";
constexpr char kAnswer[] = "OKBtn";
/// Of game time, in seconds: the notice comes with the home screen's first frames.
constexpr double kNoticeDelay = 2;

using SaveNoticeTest = tests::PlayTest;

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

}  // namespace
