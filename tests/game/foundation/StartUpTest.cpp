/*
 * Runs the whole start of the game, not just the loading of its records, and checks what others
 * get from it: saved settings, ticks, publisher events and the developer panel. Logs and fake
 * services are set up before Boot, because some of the messages come during it.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/foundation/BuildSettings.h"
#include "game/foundation/MainController.h"
#include "game/foundation/player/PlayerData.h"
#include "tests/game/GameTest.h"
#include "tests/game/MessageLog.h"
#include "tests/game/services/FakeServices.h"

namespace tests {
namespace {

using StartUpTest = GameTest;
using testing::Contains;
using testing::HasSubstr;

TEST_F(StartUpTest, MissingSettingsGetTheirDefaultsAndChosenOnesStay) {
    Preset("SOUND", "false");
    Boot();
    // The second start has to leave the settings of the first as they are.
    QuitAndBoot();

    EXPECT_EQ(Saved("SOUND"), "false");
    EXPECT_EQ(Saved("SHAKE"), "true");
    EXPECT_EQ(Saved("LANGUAGE"), "1");
    EXPECT_EQ(log_.Count(BuildSettings::Get().savePassword), 0);
}

TEST_F(StartUpTest, TheTickComesAtOnceAndThenWithEachSecondOfGameTime) {
    const MessageLog ticks(Msg::kMainTime);
    Boot();
    EXPECT_EQ(ticks.Count(), 1);
    Advance(3);
    EXPECT_EQ(ticks.Count(), 4);
    // The tick follows game time, so it stops when the scale is 0.
    Time::SetScale(0);
    Advance(3);
    EXPECT_EQ(ticks.Count(), 4);
}

TEST_F(StartUpTest, ThePublisherHearsOfTheStartAndOfEachDaysLastSecond) {
    const FakeServices services;
    Boot();
    std::vector<std::string>& records = services.publisher->records;
    EXPECT_THAT(records, Contains(HasSubstr("user_load")));
    EXPECT_THAT(records, Contains(HasSubstr("user_active")));

    records.clear();
    const DateTime now = Dates::LocalNow();
    // Moves the clock to three seconds before midnight. The six seconds that follow cross it, and
    // the event must come once, not with every tick around it.
    Dates::Skip(now.Date().AddSeconds(24 * 3600 - 3).SecondsSince(now));
    Advance(6);
    EXPECT_THAT(records, Contains(HasSubstr("user_active")).Times(1));
}

TEST_F(StartUpTest, TheDeveloperPanelComesAndGoesWithTheDebugRecord) {
    Resources::Override("templates/Debug/EditerUI.json", "{}");
    // The first call switches panel and record on, the second takes both away again.
    for (const bool shown : {true, false}) {
        MainController::ToggleCheating();
        EXPECT_EQ(Scene::Find("[EditerUI]") != nullptr, shown);
        EXPECT_EQ(PlayerData::Instance()->DebugEnabled(), shown);
    }
}

}  // namespace
}  // namespace tests
