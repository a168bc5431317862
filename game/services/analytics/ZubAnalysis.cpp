/*
 * Builds the publisher's records as lists of text and sends them through QM_Track to the
 * QuimoraSDK bridge. The small builders stack up: OfType sets the record type, UserAction and
 * Monetization add the categories, and Click, Playback and AdLoad add what a video's records
 * share. QM_button_click keeps its click in currADData, from which ReportAdEvent later feeds the
 * playback records. IsNew keeps its answer for the whole run, so that all records of a run agree
 * on it.
 */
#include "game/services/analytics/ZubAnalysis.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/save/Sav.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/services/QuimoraSDK.h"
#include "game/services/analytics/ADJustController.h"
#include "game/services/analytics/SoldierLabel.h"

namespace zubg_brannock {

using std::to_string;
using zubdemo::vorn::Sav;

namespace {

/// A record under construction.
class Pairs {
public:
    // Keys and values alternate in one flat list, so both must be appended together and in this
    // order.
    Pairs& Add(std::string key, std::string value) {
        texts_.push_back(std::move(key));
        texts_.push_back(std::move(value));
        return *this;
    }
    // Takes whole numbers and writes them as decimal text. Literals such as "1" go to the overload
    // above.
    Pairs& Add(std::string key, std::integral auto number) { return Add(std::move(key), to_string(number)); }

    // Gives a reference into this object. With a temporary Pairs it is good only to the end of the
    // full expression, which is enough for a call of QM_Track; to keep the record longer, copy it
    // into a Record.
    operator const ZubAnalysis::Record&() const { return texts_; }

private:
    ZubAnalysis::Record texts_;
};

Pairs OfType(const char* type) {
    return Pairs().Add("_ac_type", type);
}

Pairs UserAction(const char* category, const char* action) {
    return OfType("useraction_unknown_category").Add("category", category).Add("sub_category", action);
}

Pairs Monetization(const char* category, const char* action) {
    return OfType("ad_monetization_show").Add("category", category).Add("sub_category", action);
}

Pairs AppAction(const char* action) {
    return Monetization("app_action", action);
}

Pairs Feature(const char* action, const std::string& main, const std::string& sub) {
    return AppAction(action).Add("main_feature", main).Add("sub_feature", sub);
}

// The action is a parameter because the click's own sub_category stays "ad_button_click",
// whichever record is being built from it.
Pairs Click(const char* action, const QM_AnalysisData& click) {
    return AppAction(action)
        .Add("main_scene", click.main_scene)
        .Add("sub_scene", click.sub_scene)
        .Add("reward_type", click.reward_type)
        .Add("reward_name", click.reward_name)
        .Add("reward_num", click.reward_num)
        .Add("ad_session_id", click.ad_session_id);
}

Pairs Playback(const char* action, const QM_AnalysisData& click, const std::string& type, const std::string& source) {
    return Click(action, click).Add("ad_type", type).Add("ad_source", source);
}

// These records carry only the session, with no scene or reward, so they need no click.
Pairs AdLoad(const char* action, int session, const std::string& type, const std::string& source) {
    return Monetization("ad_load", action).Add("ad_session_id", session).Add("ad_type", type).Add("ad_source", source);
}

// Starts without a type, because it fills the extra part of a record and not the main one.
Pairs Soldier(const std::string& type) {
    return Pairs().Add("soilder_id", type).Add("soilder_name", SoldierLabel(type));
}

int Stage() {
    return PlayerData::Instance()->CurrUnlockGK();
}

}  // namespace

// All records leave here. Without a bridge they are dropped silently.
void ZubAnalysis::QM_Track(const Record& log, const std::optional<Record>& extra) {
    if (QuimoraSDK* bridge = QuimoraSDK::Instance()) bridge->DC(log, extra);
}

// A new player's "user_new" goes out ahead of the first "user_load".
void ZubAnalysis::OnGameStart() {
    QM_user_new();
    QM_user_load("200");
    if (WindowDataController::Existing()) WindowDataController::CanShowRed2();
}

int ZubAnalysis::IsNew() {
    // A negative isNew means that the save has not been asked yet.
    if (isNew < 0) {
        isNew = Sav::Has(SaveDataEnum::kIsNew) ? 0 : 1;
        // Marks the save, so that the next run answers 0. In this run isNew stays 1, and without
        // it a second call would find the mark and answer 0.
        if (isNew == 1) Sav::Set(SaveDataEnum::kIsNew, 1);
    }
    return isNew;
}

void ZubAnalysis::QM_user_new() {
    if (IsNew() == 1) QM_Track(OfType("user_new"));
}

void ZubAnalysis::QM_user_load(Text step) {
    // Asking for the id binds the platform, so this record arrives even before the bridge's Init.
    const std::string viralId = Format("{0}_{1}", QuimoraSDK::Instance()->GetUserId(), TimeUtil::GetTimeStamp(false));
    // RealNow counts seconds, so 12.5 is sent as 12500 milliseconds. The viral id joins user and
    // time: user "42" at 1700 gives "42_1700".
    QM_Track(OfType("user_load")
                 .Add("viral_id", viralId)
                 .Add("is_new", IsNew())
                 .Add("keyword_interval", SaturatingCast<std::int64_t>(Time::RealNow() * 1000))
                 .Add("step", step));
}

void ZubAnalysis::QM_user_active(bool pause) {
    Pairs record = OfType("user_active");
    // Without a pause the key is left out, not sent as "0".
    if (pause) record.Add("gofront", "1");
    QM_Track(record);
}

void ZubAnalysis::SetGameUserLevel(Text level) {
    QuimoraSDK::Instance()->SetGameUserLevel(level);
}

// With a balance of 500 and a coin of 80, the record has "coin1" 420, "coin2" 500 and "num" 80.
// Only an isPay of exactly 1 files it as spending.
void ZubAnalysis::QM_TrackCoin(int coin, Text gettype, int isPay) {
    const std::uint64_t balance = PlayerData::Instance()->Coin();
    // "coin1" subtracts a gain too; the publisher's reports are built on that.
    QM_Track(OfType(isPay == 1 ? "currency_consume" : "currency_obtain")
                 .Add("coin1", SaturatingSub(balance, SaturatingCast<std::uint64_t>(coin)))
                 .Add("coin2", balance)
                 .Add("num", coin)
                 .Add("current_stage", Stage())
                 .Add("module", gettype));
}

// Each call stands for one item, and the product id is not sent.
void ZubAnalysis::QM_TrackPuchase(int goodsid, Text name, Text /*productId*/) {
    QM_Track(OfType("items_obtain")
                 .Add("item_id", goodsid)
                 .Add("item_name", name)
                 .Add("num", 1)
                 .Add("current_stage", Stage()));
}

void ZubAnalysis::QM_IOS_Stage(int stage, int result, int score, int stagetime, int num) {
    // CurrStageTimes of 0 or 1 gives state 1, and from 2 on the state stays 2.
    const int stageState = CurrStageTimes < 2 ? 1 : 2;
    Log::Info("QMDBG QM_IOS_Stage: {0} {1}", stage, stageState);
    // Declared as a Record, this copies the list out before the temporary Pairs is gone.
    const Record extra = Pairs()
                             .Add("current_stage", stage)
                             .Add("result", result)
                             .Add("stage_state", stageState)
                             .Add("score", score)
                             .Add("stage_time", stagetime)
                             .Add("num", num);
    QM_Track(UserAction("stage", "stage_end"), extra);
}

// The level is the one reached by the merge: 3 is reported as 2 before and 3 after.
void ZubAnalysis::QM_IOS_MergeSoldier(Text type, int level) {
    const Record extra = Soldier(type).Add("level_before", SaturatingSub(level, 1)).Add("level_after", level);
    QM_Track(UserAction("soilder", "merge_soilder"), extra);
}

void ZubAnalysis::QM_IOS_GetSoldier(Text type, Text source, int cost) {
    const Record extra = Soldier(type).Add("source", source).Add("cost", cost);
    QM_Track(UserAction("soilder", "get_soilder"), extra);
}

void ZubAnalysis::QM_feature_expose(Text main_feature, Text sub_feature) {
    QM_Track(Feature("ad_feature_expose", main_feature, sub_feature));
}

void ZubAnalysis::QM_feature_click(Text main_feature, Text sub_feature) {
    // Clicks count for the attribution service as well, whether or not there is a bridge; an
    // expose does not.
    ADJustController::TrackjEvent(ADJustController::buttonAdClick());
    QM_Track(Feature("ad_feature_click", main_feature, sub_feature));
}

void ZubAnalysis::QM_button_expose(Text main_scene, Text sub_scene, Text reward_type, Text reward_name,
                                   std::uint64_t reward_num) {
    QM_Track(AppAction("ad_button_expose")
                 .Add("main_scene", main_scene)
                 .Add("sub_scene", sub_scene)
                 .Add("ad_state", "1")
                 .Add("error_code", "0")
                 .Add("reward_type", reward_type)
                 .Add("reward_name", reward_name)
                 .Add("reward_num", reward_num));
}

void ZubAnalysis::QM_button_click(Text main_scene, Text sub_scene, Text reward_type, Text reward_name, int reward_num,
                                  int ad_session_id) {
    // The values follow the order of the fields in QM_AnalysisData. Most are strings, so
    // reordering the fields there would swap values here without an error.
    const QM_AnalysisData click{"app_action", "ad_button_click", main_scene,    sub_scene, reward_type,
                                reward_name,  reward_num,        ad_session_id, "1",       ""};
    // Replaces the previous click. It has to be stored before the video's events arrive, since
    // ReportAdEvent reads the scene, reward and session from here.
    currADData = click;
    QM_Track(Click("ad_button_click", click).Add("ad_result", "1").Add("error_code", "0"));
}

void ZubAnalysis::QM_ad_start(const QM_AnalysisData& click, Text ad_type, Text ad_source) {
    QM_Track(Playback("ad_start", click, ad_type, ad_source));
}

void ZubAnalysis::QM_ad_close(const QM_AnalysisData& click, Text ad_type, Text ad_source, Text ad_result,
                              Text error_code) {
    // Result and code come from the caller; the ad_result and error_code kept in the click are not
    // used.
    QM_Track(Playback("ad_close", click, ad_type, ad_source).Add("ad_result", ad_result).Add("error_code", error_code));
}

void ZubAnalysis::QM_get_reward(const QM_AnalysisData& click, Text ad_type, Text ad_source, Text ad_result,
                                Text get_reward) {
    QM_Track(
        Playback("get_reward", click, ad_type, ad_source).Add("ad_result", ad_result).Add("get_reward", get_reward));
}

void ZubAnalysis::QM_ad_error(int ad_session_id, Text ad_type, Text ad_source, Text error_code) {
    // Filed under "ad_load" like the requests, although ReportAdEvent sends it for an error in
    // playing.
    QM_Track(AdLoad("ad_error", ad_session_id, ad_type, ad_source).Add("error_code", error_code));
}

void ZubAnalysis::QM_ad_request(int ad_session_id, Text ad_type, Text ad_source) {
    QM_Track(AdLoad("ad_request", ad_session_id, ad_type, ad_source));
}

void ZubAnalysis::QM_load_end(int ad_session_id, Text ad_type, Text ad_source) {
    QM_Track(AdLoad("ad_load_end", ad_session_id, ad_type, ad_source));
}

// ReportAdEvent sends this on PlayEnded. The reward has a record of its own, sent on
// CompleteAndClosed.
void ZubAnalysis::QM_callback(int ad_session_id, Text ad_type, Text ad_source) {
    QM_Track(AdLoad("callback", ad_session_id, ad_type, ad_source));
}

}  // namespace zubg_brannock
