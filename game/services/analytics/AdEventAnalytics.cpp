/*
 * Turns one ad event into the calls that each analytics service expects. ReportAdEvent picks out
 * the types that the usage and attribution services count, then passes the event on to
 * ReportToPublisher, which chooses the record by type. Scene, reward and most session numbers come
 * from the click that QM_button_click left in ZubAnalysis::currADData, not from the event.
 */
#include "game/services/analytics/AdEventAnalytics.h"

#include "engine/core/Format.h"
#include "game/foundation/player/PlayerData.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/ADJustController.h"
#include "game/services/analytics/UmengAnalysis.h"
#include "game/services/analytics/UmengDef.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubg_brannock::QM_AnalysisData;
using zubg_brannock::ZubAnalysis;

namespace {

// The publisher's codes.
constexpr char kWatched[] = "1";
constexpr char kNotWatched[] = "0";
constexpr char kRewardGranted[] = "1";
constexpr char kNoError[] = "0";
constexpr char kClosedEarly[] = "2";

void ReportToPublisher(const AdEvent& event, const QM_AnalysisData& click) {
    const std::string source = SDK_Pramater::AD_Platform;
    const std::string kind(NameOf(event.adType));
    // The two records of a load carry the event's name where the others have the kind of ad.
    const std::string name(NameOf(event.eventType));
    // Each case returns the result of a void call, which also ends the case, so no break is
    // needed.
    switch (event.eventType) {
        case AdEventType::RequestStarted: return ZubAnalysis::QM_ad_request(click.ad_session_id, name, source);
        // Takes the session from the event itself, where the other records take it from the click.
        case AdEventType::Loaded: return ZubAnalysis::QM_load_end(event.sessionId, name, source);
        case AdEventType::PlayStarted: return ZubAnalysis::QM_ad_start(click, kind, source);
        case AdEventType::PlayEnded: return ZubAnalysis::QM_callback(click.ad_session_id, kind, source);
        case AdEventType::PlayError:
            return ZubAnalysis::QM_ad_error(click.ad_session_id, kind, source, std::to_string(event.errCode));
        case AdEventType::Closed: return ZubAnalysis::QM_ad_close(click, kind, source, kNotWatched, kClosedEarly);
        // A video watched to its end makes two records, the reward first and then the close.
        case AdEventType::CompleteAndClosed:
            ZubAnalysis::QM_get_reward(click, kind, source, kWatched, kRewardGranted);
            return ZubAnalysis::QM_ad_close(click, kind, source, kWatched, kNoError);
        // FakeClose and FailedToLoad, among others, have no record at the publisher.
        default: return;
    }
}

}  // namespace

void ReportAdEvent(const AdEvent& event) {
    const AdEventType type = event.eventType;
    // The label carries the code, so errCode 5 is counted as "err5".
    if (type == AdEventType::FailedToLoad)
        UmengAnalysis::Event(UmengDef::kAdsLoadFailed, Format("err{0}", event.errCode));
    if (type == AdEventType::RequestStarted) UmengAnalysis::Event(UmengDef::kAdsRequest);
    if (type == AdEventType::PlayEnded) ADJustController::TrackjEvent(ADJustController::videoShowSuccess());

    // The click is an optional that stays empty until a video button is clicked. The other
    // services' reports do not depend on it.
    if (const auto& click = *ZubAnalysis::currADData) ReportToPublisher(event, *click);

    if (type == AdEventType::PlayEnded)
        UmengAnalysis::Event(UmengDef::kAdsLevel, Format("lv{0}", PlayerData::Instance()->CurrUnlockGK()));
}
