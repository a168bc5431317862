/*
 * Checks the exact texts that the game reports to its publisher, and the events that the other two
 * analytics services get. Most tests call Start, which puts in a fake publisher and drops whatever
 * the boot reported, then trigger reports and take what has come in since. Publisher records come
 * from the fake's memory, the other events from analytics.jsonl in the save directory, read from
 * an offset that moves on with each call. Both takes consume what they return, so the records of
 * one action have to be taken before the next is checked.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/net/OutsideJson.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/services/QuimoraSDK.h"
#include "game/services/ServiceAccounts.h"
#include "game/services/analytics/ADJustController.h"
#include "game/services/analytics/AdEventAnalytics.h"
#include "game/services/analytics/ZubAnalysis.h"
#include "game/services/dormant/ToutiaoAnalysisFunction.h"
#include "tests/game/GameTest.h"
#include "tests/game/services/FakeServices.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using zubg_brannock::ZubAnalysis;
using Texts = std::vector<std::string>;

class AnalyticsTest : public GameTest {
protected:
    // Sets up what the expected texts rely on: the preset stage, which they show as current_stage
    // 12, and a balance of 30 coins. The fake publisher goes in before the boot and before the SDK
    // starts, and the two takes at the end discard their reports, so a test sees its own alone.
    void Start(device::PlatformKind platform = device::PlatformKind::Android) {
        publisher_ = FakeServices(platform).publisher;
        Preset("GK", "12");
        BootRecords();
        PlayerData::Instance()->SetCoin(30);
        QuimoraSDK::Instance()->Init();
        TakeRecords();
        TakeOtherEvents();
    }
    // Moves the records out and leaves the list empty, so a second call straight after it returns
    // nothing.
    Texts TakeRecords() { return std::exchange(publisher_->records, {}); }

    /// What the other two services have got since the last call, as "event" or "event:label".
    Texts TakeOtherEvents() {
        Texts events;
        std::ifstream file(saveDir_.Path() + "/analytics.jsonl");
        // Skips the lines that earlier calls have returned. read_ counts bytes: a line of 20 bytes
        // moves it on by 21, because getline drops the newline.
        file.seekg(read_);
        for (std::string line; std::getline(file, line); read_ += std::ssize(line) + 1) {
            const OutsideJson entry(line);
            const auto label = entry.Text("label");
            // A line must have an event, since value() throws without one, but its label may be
            // missing.
            events.push_back(entry.Text("event").value() + (label ? ":" + *label : ""));
        }
        return events;
    }

    // Shared with the device layer, as the FakeServices that made it is gone by the end of the
    // first line of Start.
    std::shared_ptr<FakePublisher> publisher_;
    std::streamoff read_ = 0;
};

// clang-format off
TEST_F(AnalyticsTest, ThePublishersRecordsAreExact) {
    Start();
    using Z = ZubAnalysis;
    // The lambdas capture nothing, so they convert to plain function pointers. Paying 20 out of 30
    // gives coin1 as 10, while a gain gives it as 0. Two arrays in a row are still one record,
    // because FakePublisher::dc joins its two arguments. The quotes and the newline in the item
    // name must come out escaped, and 5'000'000'000 does not fit in 32 bits, so the amount must
    // not be narrowed on its way.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Z::QM_TrackCoin(20, "COINCOST_DRAW_CARD", 1); },
         R"(["_ac_type","currency_consume","coin1","10","coin2","30","num","20","current_stage","12","module","COINCOST_DRAW_CARD"])"},
        {[] { Z::QM_TrackCoin(50, "COINGET_FIGHT", 0); },
         R"(["_ac_type","currency_obtain","coin1","0","coin2","30","num","50","current_stage","12","module","COINGET_FIGHT"])"},
        {[] { Z::QM_TrackPuchase(4, "购买金币 \"大\"\n", "unsent"); },
         R"(["_ac_type","items_obtain","item_id","4","item_name","购买金币 \"大\"\n","num","1","current_stage","12"])"},
        {[] { Z::QM_user_active(false); }, R"(["_ac_type","user_active"])"},
        {[] { Z::QM_user_active(true); }, R"(["_ac_type","user_active","gofront","1"])"},
        {[] { Z::CurrStageTimes = 2, Z::QM_IOS_Stage(11, -1, 340, 25, 0); },
         R"(["_ac_type","useraction_unknown_category","category","stage","sub_category","stage_end"])"
         R"(["current_stage","11","result","-1","stage_state","2","score","340","stage_time","25","num","0"])"},
        {[] { Z::QM_IOS_MergeSoldier("gun", 3); },
         R"(["_ac_type","useraction_unknown_category","category","soilder","sub_category","merge_soilder"])"
         R"(["soilder_id","gun","soilder_name","Spearman","level_before","2","level_after","3"])"},
        {[] { Z::QM_IOS_GetSoldier("mage", Z::kSourceCoins, 90); },
         R"(["_ac_type","useraction_unknown_category","category","soilder","sub_category","get_soilder"])"
         R"(["soilder_id","mage","soilder_name","Magician","source","coin_buy","cost","90"])"},
        {[] { Z::QM_feature_expose("主界面", "b"); },
         R"(["_ac_type","ad_monetization_show","category","app_action","sub_category","ad_feature_expose","main_feature","主界面","sub_feature","b"])"},
        {[] { Z::QM_feature_click("a", "b"); },
         R"(["_ac_type","ad_monetization_show","category","app_action","sub_category","ad_feature_click","main_feature","a","sub_feature","b"])"},
        {[] { Z::QM_button_expose("a", "b", "c", "d", 5'000'000'000); },
         R"(["_ac_type","ad_monetization_show","category","app_action","sub_category","ad_button_expose","main_scene","a","sub_scene","b",)"
         R"("ad_state","1","error_code","0","reward_type","c","reward_name","d","reward_num","5000000000"])"},
        {[] { Z::QM_button_click("a", "b", "c", "d", 5, 2); },
         R"(["_ac_type","ad_monetization_show","category","app_action","sub_category","ad_button_click","main_scene","a","sub_scene","b",)"
         R"("reward_type","c","reward_name","d","reward_num","5","ad_session_id","2","ad_result","1","error_code","0"])"},
    };
    for (const auto& [report, expected] : cases) {
        report();
        // One expected text also means one record: a report that is sent twice fails here.
        EXPECT_THAT(TakeRecords(), ElementsAre(expected));
    }
    // Taken once for the whole table, so of all these reports the other services may get just this
    // one event.
    EXPECT_THAT(TakeOtherEvents(), ElementsAre("buttonAdClick"));
}

TEST_F(AnalyticsTest, ACoinMovementIsReportedBeforeItHappensAndOnlyIfItDoes) {
    /// The balance before the movement is coin2.
    const auto record = [](const char* type, int coin1, int coin2, int num, const char* module) {
        // The numbered braces are filled by Format. The stage is written out, since Start presets
        // it for all the cases.
        return Format(R"(["_ac_type","{0}","coin1","{1}","coin2","{2}","num","{3}","current_stage","12","module","{4}"])",
                      type, coin1, coin2, num, module);
    };
    // The cases build on one another. From 30, paying 20 leaves 10, so paying 11 is refused and
    // reports nothing. Adding 5 without a reason is accepted but not reported, and makes the 15
    // that the last case shows as coin2.
    const struct {
        int coins;
        int isPay;
        const char* reason;
        int answer;
        Texts records;
    } cases[] = {
        {20, PlayerData::kPay, "COINCOST_DRAW_CARD", PlayerData::kAccepted,
         {record("currency_consume", 10, 30, 20, "COINCOST_DRAW_CARD")}},
        {11, PlayerData::kPay, "COINCOST_GRID_UNLOCK", PlayerData::kRefused, {}},
        {5, 0, "", PlayerData::kAccepted, {}},
        {50, 0, "COINGET_FIGHT", PlayerData::kAccepted, {record("currency_obtain", 0, 15, 50, "COINGET_FIGHT")}},
    };
    Start();
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerData::Instance()->PayOrAddCoin(c.coins, c.isPay, c.reason), c.answer) << c.coins;
        EXPECT_EQ(TakeRecords(), c.records) << c.coins;
    }
    // 30 - 20 + 5 + 50; the refused 11 must not have been taken.
    EXPECT_EQ(PlayerData::Instance()->Coin(), 65u);
}

TEST_F(AnalyticsTest, AdEventsAreReportedWithTheLastClick) {
    // The session id is part of rest, because Loaded does not use the one from the click.
    const auto load = [](std::string action, std::string rest) {
        return R"(["_ac_type","ad_monetization_show","category","ad_load","sub_category",")" + action + R"(","ad_session_id",)" + rest + "]";
    };
    // Scenes, reward and session 2 are the arguments of the button click made further down. The
    // event does not carry them.
    const auto play = [](std::string action, std::string rest) {
        return R"(["_ac_type","ad_monetization_show","category","app_action","sub_category",")" + action +
               R"(","main_scene","a","sub_scene","b","reward_type","c","reward_name","d","reward_num","5",)"
               R"("ad_session_id","2","ad_type","Rewarded","ad_source","sigmob")" + rest + "]";
    };
    using enum AdEventType;
    // The others are expected with or without a click, the records only after one. The 7 in the
    // event comes back as err7 and as error_code 7. Loaded reports the event's own 1234567 where
    // the rest have the click's session 2. A completed video gives two records, the reward before
    // the close.
    const struct {
        AdEventType type;
        Texts others;
        Texts records;
    } cases[] = {
        {RequestStarted, {"ads_request"}, {load("ad_request", R"("2","ad_type","RequestStarted","ad_source","sigmob")")}},
        {Loaded, {}, {load("ad_load_end", R"("1234567","ad_type","Loaded","ad_source","sigmob")")}},
        {FailedToLoad, {"ads_load_failed:err7"}, {}},
        {PlayStarted, {}, {play("ad_start", "")}},
        {PlayEnded, {"videoShowSuccess", "ads_level:lv12"}, {load("callback", R"("2","ad_type","Rewarded","ad_source","sigmob")")}},
        {PlayError, {}, {load("ad_error", R"("2","ad_type","Rewarded","ad_source","sigmob","error_code","7")")}},
        {Closed, {}, {play("ad_close", R"(,"ad_result","0","error_code","2")")}},
        {CompleteAndClosed, {}, {play("get_reward", R"(,"ad_result","1","get_reward","1")"),
                                 play("ad_close", R"(,"ad_result","1","error_code","0")")}},
        {FakeClose, {}, {}},
    };
    // clang-format on
    Start();
    // The pass without a click has to come first, because a click is remembered and the events
    // after it are reported with its details.
    for (const bool clicked : {false, true}) {
        if (clicked) ZubAnalysis::QM_button_click("a", "b", "c", "d", 5, 2);
        TakeRecords();
        for (const auto& c : cases) {
            ReportAdEvent({c.type, "tag", 1234567, 0, "", "", 7});
            EXPECT_EQ(TakeRecords(), clicked ? c.records : Texts{}) << NameOf(c.type);
            EXPECT_EQ(TakeOtherEvents(), c.others) << NameOf(c.type);
        }
    }
}

TEST_F(AnalyticsTest, APlayerIsNewThroughoutTheFirstRunOnly) {
    // Reads the clock when it is called, so it has to be called at the same game time as the
    // report it is compared with. The u7 is the fake publisher's user id.
    const auto userLoad = [](int isNew) {
        return Format(
            R"(["_ac_type","user_load","viral_id","u7_{0}","is_new","{1}","keyword_interval","1016","step","200"])",
            TimeUtil::GetTimeStamp(false), isNew);
    };
    Start();
    // A load earlier in the same run must not use up the newness: its records are dropped, and the
    // ones after it still say is_new 1.
    ZubAnalysis::QM_user_load("1");
    TakeRecords();
    Step(61);
    ZubAnalysis::OnGameStart();
    EXPECT_THAT(TakeRecords(), ElementsAre(R"(["_ac_type","user_new"])", userLoad(1)));

    // Flushed before the restart, so that the second run starts from what the first one saved.
    zubdemo::vorn::Sav::Flush();
    RestartEngine();
    Start();
    Step(61);
    ZubAnalysis::OnGameStart();
    EXPECT_THAT(TakeRecords(), ElementsAre(userLoad(0)));
}

TEST_F(AnalyticsTest, ABootStartsEveryServiceAndWritesNoSecret) {
    device::InstallStandIns(device::PlatformKind::Android);
    Boot();
    // Made before the file is read, so that what a click writes is searched for the keys as well.
    ZubAnalysis::QM_feature_click("a", "b");

    std::ifstream file(saveDir_.Path() + "/analytics.jsonl");
    const std::string written(std::istreambuf_iterator<char>(file), {});
    for (const char* start :
         {R"("environment":"production")", R"("channel":"google")", R"("step","1")", R"("step","200")"})
        EXPECT_THAT(written, HasSubstr(start));
    const auto accounts = ServiceAccounts::Load();
    for (const std::string& secret :
         {accounts.adAppKey, accounts.attributionAppToken, accounts.umengAppKey, ADJustController::buttonAdClick()}) {
        EXPECT_THAT(written, testing::Not(HasSubstr(secret)));
        EXPECT_EQ(log_.Count(secret), 0);
    }
}

TEST_F(AnalyticsTest, TheDormantBuildersKeepTheirOrderAndSendNothing) {
    using namespace zubgame::plugin::toutiao::ToutiaoAnalysisFunction;
    Start();
    PlayerData::Instance()->SetCurrGeneralLevel(4);
    // The two position names given here come back in the next call, which does not pass them.
    Analysis_gt_ad_button_click("加速", "翻倍", "9");
    // Compared as text, since the order of the keys counts. The 12 goes in as text and comes out
    // as a number, the 3 the other way round, and lev is the general level set above.
    EXPECT_EQ(
        Analysis_gt_ad_show("12", 3).dump(),
        R"({"lev":4,"ad_type":"RewardVideo","ad_position_type":"加速","ad_position":"翻倍","code_id":12,"ad_code":"3"})");
    EXPECT_EQ(Analysis_gt_share_result("a", "b", "c").dump(),
              R"({"lev":4,"share_type":"a","share_media":"b","result":"c"})");
    EXPECT_THAT(TakeRecords(), IsEmpty());
}

TEST_F(AnalyticsTest, ADesktopSendsNeitherRecordsNorUsage) {
    // The fake publisher is installed on a desktop too, so an empty list means that the game held
    // its records back, not that there was nobody to receive them.
    Start(device::PlatformKind::Desktop);
    ZubAnalysis::QM_button_click("a", "b", "c", "d", 5, 2);
    // After the same click on Android, this event gives both an ad_request record and an
    // ads_request event.
    ReportAdEvent({AdEventType::RequestStarted, ""});
    EXPECT_THAT(TakeRecords(), IsEmpty());
    EXPECT_THAT(TakeOtherEvents(), IsEmpty());
}

}  // namespace
}  // namespace tests
