/*
 * Checks at which tutorial stage a saved game resumes, with one table row per save. The test
 * writes the saved values, boots the game and compares the guide's state with the row. A guide
 * counts as completed only when the main stage, the shop and field parts and the altar step are
 * all far enough along; reaching the last stage is not sufficient. Settings can also name a stage
 * to start from.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/GameData.h"
#include "game/guide/GuideController.h"
#include "tests/game/GameTest.h"

namespace tests {
namespace {

// The first four members are the saved texts under the keys gust, g-s, g-o-f and TeachAltarTime;
// the last three are what is expected after the boot.
struct Resumption {
    const char* gust;
    const char* shopDone;
    const char* fieldDone;
    const char* altarStep;
    /// Empty for the shipped settings.
    const char* settings;
    bool completed;
    int stage;
    bool tutorialBattle;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Resumption. Without it, a failing row would be printed as raw bytes.
void PrintTo(const Resumption& c, std::ostream* out) {
    *out << Format("gust {0}, g-s {1}, g-o-f {2}, TeachAltarTime {3} {4}", c.gust, c.shopDone, c.fieldDone, c.altarStep,
                   c.settings);
}

// GameTest is an ordinary fixture, so the parameter interface is added beside it. GoogleTest
// builds a new fixture object for each row.
class GuideResumptionTest : public GameTest, public testing::WithParamInterface<Resumption> {};

TEST_P(GuideResumptionTest, TheSavedProgressDecidesWhereTheTutorialResumes) {
    const Resumption& c = GetParam();
    // Settings and saved values go in before Boot(), because the guide decides where to resume
    // while the game starts.
    if (*c.settings) Resources::Override("settings/GuideSettings.json", c.settings);
    Preset("gust", c.gust);
    Preset("g-s", c.shopDone);
    Preset("g-o-f", c.fieldDone);
    Preset("TeachAltarTime", c.altarStep);
    Boot();

    const GuideController* guide = GuideController::Instance();
    EXPECT_EQ(guide->IsCompleted(), c.completed);
    EXPECT_EQ(log_.Count("Guide completed."), c.completed ? 1 : 0);
    EXPECT_EQ(guide->Owner()->IsActive(), !c.completed);
    // A completed guide has switched its object off, and its stage is not compared, so the stage
    // given in such a row has no effect.
    if (c.completed) return;
    EXPECT_EQ(guide->CurrStage(), c.stage);
    EXPECT_EQ(GameData::Instance()->IsGuideBattle, c.tutorialBattle);
}

constexpr char kShipped[] = "";

// The rows with 900 change one part at a time: altar step 3 completes the guide, step 2 does not,
// and step 4 does not help while the shop or field part is 0. IsGuideBattle is expected in the
// rows that resume at ARROW_TIP or FIRST_BATTLE. A break point of 300 wins over the saved -1,
// while 301 is ignored and the save decides.
INSTANTIATE_TEST_SUITE_P(
    Saves, GuideResumptionTest,
    testing::Values(Resumption{"-1", "0", "0", "0", kShipped, false, GuideStage::ARROW_TIP, true},
                    // The first battle is not saved, so a run that ends in it begins it again.
                    Resumption{"200", "0", "0", "0", kShipped, false, GuideStage::FIRST_BATTLE, true},
                    Resumption{"250", "0", "0", "0", kShipped, false, GuideStage::SOLDIER_CARD, false},
                    Resumption{"900", "1", "1", "3", kShipped, true, GuideStage::COMPLETED, false},
                    // The altar still has its purchase to show.
                    Resumption{"900", "1", "1", "2", kShipped, false, GuideStage::COMPLETED, false},
                    Resumption{"900", "0", "1", "4", kShipped, false, GuideStage::COMPLETED, false},
                    Resumption{"900", "1", "0", "4", kShipped, false, GuideStage::COMPLETED, false},
                    Resumption{"350", "1", "1", "4", kShipped, false, GuideStage::DOUBLE_MONEY_EARNINGS, false},
                    Resumption{"-1", "0", "0", "0", R"({"enableGuides": true, "guideBreakPoint": 300})", false,
                               GuideStage::SOLDIER_UPGRADE, false},
                    // Not a stage of the tutorial.
                    Resumption{"-1", "0", "0", "0", R"({"enableGuides": true, "guideBreakPoint": 301})", false,
                               GuideStage::ARROW_TIP, true}));

}  // namespace
}  // namespace tests
