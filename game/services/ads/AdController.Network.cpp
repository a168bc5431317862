// Keeping a video loaded for every placement, and listening to what becomes of it.

#include "game/services/ads/AdController.h"
#include "device/Device.h"
#include "device/VideoAdNetwork.h"
#include "engine/core/MainThread.h"
#include "game/services/ServiceAccounts.h"
#include "game/services/ads/SDK_Pramater.h"

namespace zubdemo::vorn {

using Zub::AdManager::Now;

namespace {

constexpr float kFirstLoadDelay = 0.1f;
constexpr float kAutoLoadInterval = 1.4f;
constexpr float kReloadDelay = 0.02f;
constexpr float kCloseEventDelay = 0.1f;
/// Between two loads of one placement.
constexpr float kLoadInterval = 20;
// Must stay below kLoadInterval, from which OnAdLoadFailedCallback subtracts it.
constexpr float kRetryAfterFailure = 10;
/// As the time of the last load, it lets the next start at once.
constexpr float kLongAgo = -100;
constexpr char kAnonymousUser[] = "-1";

std::string ErrorText(const device::VideoError* error) {
    return error ? Format("{0} ({1})", error->message, error->code) : "";
}

}  // namespace

// Creates a container for each placement before the first load, because RefillLoadQueue passes
// over a placement without one. _totalRewardAds keeps the full list, while _rewardAdPending
// shrinks as loads start. Off Android both the queue and the timers stay empty.
void AdController::InitSigmob() {
    _rewardAdPending.clear();
    if (!device::IsAndroid()) return;

    const auto accounts = ServiceAccounts::Load();
    device::Current().ads->Initialize(accounts.adAppId, accounts.adAppKey);
    for (const char* placementId : SDK_Pramater::SigmobPlacements) {
        _rewardAdPending.emplace_back(placementId);
        _adManager.AddContainer(placementId).prevLoadTime = kLongAgo;
    }
    _totalRewardAds = _rewardAdPending;
    After(kFirstLoadDelay, [this] { Sigmob_LoadNextRewardAd(); });
    StartAutoLoad();
}

// Each run books the next one before it does its own work, so one call keeps the chain going. A
// further call from outside would start a second chain beside the first.
void AdController::StartAutoLoad() {
    After(kAutoLoadInterval, [this] {
        StartAutoLoad();
        RefillLoadQueue();
        Sigmob_LoadNextRewardAd();
    });
}

// Brings the queue in line with what the placements hold: busy ones leave it, and idle ones join
// it once kLoadInterval has passed since prevLoadTime. With prevLoadTime at 40, a placement is due
// again when Now() reaches 60; with kLongAgo it is due at 0 already, as the difference is 100.
void AdController::RefillLoadQueue() {
    for (const std::string& placementId : _totalRewardAds) {
        if (IsBusy(placementId)) {
            if (std::erase(_rewardAdPending, placementId) > 0)
                Log::Info("Sigmob: abort add to load queue {0}", placementId);
            continue;
        }
        const auto* container = _adManager.GetContainer(placementId);
        if (!IsQueued(placementId) && container && std::abs(container->prevLoadTime - Now()) >= kLoadInterval) {
            Log::Info("Sigmob: add to load queue {0}", placementId);
            Sigmob_AddRewardAdToLoadQueue(placementId, false);
        }
    }
}

// With the queue {A, B}, cutting the line with A gives {B, A}, so A is served next. Adding C
// without cutting gives {C, A, B}, so C is served last. Either way a placement stands in the queue
// once at most.
void AdController::Sigmob_AddRewardAdToLoadQueue(const std::string& placementId, bool cutLine) {
    if (cutLine) {
        std::erase(_rewardAdPending, placementId);
        _rewardAdPending.push_back(placementId);
    } else if (!IsQueued(placementId)) {
        _rewardAdPending.insert(_rewardAdPending.begin(), placementId);
    }
}

void AdController::Sigmob_LoadNextRewardAd() {
    // Walking from the back serves the last entry first, and lets an entry be erased without
    // moving those still to be visited. The index is signed, so that an empty queue starts at -1
    // and skips the loop.
    for (auto i = std::ssize(_rewardAdPending) - 1; i >= 0; --i) {
        // Counted again for every entry, since each StartLoad adds to the loads. What is left over
        // stays queued for a later pass.
        if (_adManager.CountLoading() > _maxLoads) return Log::Info("Sigmob: load abort, max loading exceeds.");

        // A copy, because the erase below destroys the entry while StartLoad still needs the name.
        const std::string placementId = _rewardAdPending[i];
        if (IsBusy(placementId)) {
            // A skipped entry stays in the queue; RefillLoadQueue takes it out if the placement is
            // still busy at its next run.
            Log::Info("Sigmob: skip loading {0}: ready={1} loading={2} playing={3}", placementId,
                      Sigmob_IsAdReady(placementId), _adManager.CountLoading(placementId),
                      _adManager.HasPlaying(placementId));
        } else {
            _rewardAdPending.erase(_rewardAdPending.begin() + i);
            StartLoad(placementId);
        }
    }
}

// The video is entered in _adManager before Load, so that the load's callbacks can find its state
// there.
void AdController::StartLoad(const std::string& placementId) {
    const Video video = LoadSigmobVideoItem(placementId);
    _adManager.AddNewAdInst(placementId, video);
    video->Load();
    Log::Info("Sigmob: Start loading: {0}", placementId);
}

/// Whether the placement has a video at all: each is loading, loaded or playing.
bool AdController::IsBusy(const std::string& placementId) {
    return _adManager.CountLoading(placementId) > 0 || _adManager.CountLoaded(placementId) > 0 ||
           _adManager.HasPlaying(placementId);
}

bool AdController::IsQueued(const std::string& placementId) const {
    return std::ranges::count(_rewardAdPending, placementId) > 0;
}

void AdController::Sigmob_DeposeAd(const std::string& placementId, const Video& ad) {
    _adManager.RemoveAdInst(placementId, ad);
}

// Creates the video with its listeners and announces the request, but leaves the loading to
// StartLoad.
AdController::Video AdController::LoadSigmobVideoItem(const std::string& placementId) {
    // These run on the network's threads, perhaps when the controller is long gone. They only log, copy and post.
    const auto post = [this, owner = GetHandle()](auto method, auto... arguments) {
        MainThread::Post(owner, std::bind_front(method, this, std::move(arguments)...));
    };
    // The listeners are called after this function has returned, so each closure holds its own
    // copy of post and of the method; references to these locals would dangle.
    const auto relay = [post](auto method) { return [=](const std::string& id) { post(method, id); }; };
    const auto relayFailure = [post](const char* logLine, auto method) {
        return [=](const std::string& id, const device::VideoError* error) {
            Log::Info(logLine, id, ErrorText(error));
            // The error is copied here, and the network's pointer goes no further than this call.
            // A null pointer travels on as nullopt.
            post(method, id, error ? std::optional(SigmobError{error->message, error->code}) : std::nullopt);
        };
    };
    const auto relayClose = [post](const std::string& id, const device::RewardInfo* info) {
        post(&AdController::OnAdClosedCallback, id, info ? std::optional(*info) : std::nullopt);
    };

    device::VideoListeners listeners{
        .serverSucceeded = relay(&AdController::OnAdServerDidSuccessCallback),
        .serverFailed = OnAdServerDidFailsCallback,
        .loaded = relay(&AdController::OnAdLoadSuccessCallback),
        .loadFailed =
            relayFailure("Sigmob: [OnAdLoadFailedCallback:]_ {0} error={1}", &AdController::OnAdLoadFailedCallback),
        .playStarted = relay(&AdController::OnAdPlayStartCallback),
        .playFailed =
            relayFailure("Sigmob: [OnAdPlayErrorCallback:]_ {0} error={1}", &AdController::OnAdPlayErrorCallback),
        .playEnded = OnAdPlayEndCallback,
        .clicked = OnAdClickedCallback,
        .closed = relayClose,
    };
    Video video = device::Current().ads->CreateVideo({placementId, kAnonymousUser, true}, std::move(listeners));
    // No player has asked for this video yet, so the event carries NON_SESSIONID instead of a
    // session from ShowAd.
    SendSimpleEvent(AdEventType::RequestStarted, placementId, NON_SESSIONID);
    return video;
}

void AdController::OnAdServerDidSuccessCallback(const std::string& placementId) {
    Log::Info("Sigmob: [OnAdServerDidSuccessCallback:] {0}", placementId);
    SendSimpleEvent(AdEventType::NewAddPulled, placementId, NON_SESSIONID);
}

void AdController::OnAdLoadSuccessCallback(const std::string& placementId) {
    Log::Info("Sigmob: [OnAdLoadSuccessCallback:] {0}", placementId);
    // The Loaded event below goes out whether or not a state is found; only the marking depends on
    // it.
    if (auto* state = _adManager.GetAdState(placementId, nullptr)) {
        Log::Info("Sigmob: [xxxxxxx] mark state {0}", placementId);
        state->isLoading = false;
        state->isLoaded = true;
    } else {
        Log::Info("Sigmob: [xxxxxxx] null fount {0}", placementId);
    }
    SendSimpleEvent(AdEventType::Loaded, placementId, NON_SESSIONID);
}

// Drops the failed video, so that it no longer keeps the placement busy. The event is sent only if
// the network gave an error, but the retry time is set in either case.
void AdController::OnAdLoadFailedCallback(const std::string& placementId, const std::optional<SigmobError>& error) {
    Sigmob_DeposeAd(placementId);
    if (error) SendSimpleEvent(AdEventType::FailedToLoad, placementId, error->Code, error->Message, NON_SESSIONID);
    // Dates the last load back so that the normal interval runs out early: a failure at 50 stores
    // 50 - (20 - 10) = 40, and RefillLoadQueue accepts the placement from 60 on, 10 after the
    // failure.
    if (auto* container = _adManager.GetContainer(placementId))
        container->prevLoadTime = Now() - (kLoadInterval - kRetryAfterFailure);
    else
        Log::Info("Sigmob: Failed to get container(OnLoadFailed): {0}", placementId);
}

void AdController::OnAdPlayStartCallback(const std::string& placementId) {
    Log::Info("Sigmob: [OnAdPlayStartCallback:] {0}", placementId);
    SendEventWithPayload(AdEventType::PlayStarted, placementId, _currSessionId);
}

// Also called directly by ShowSigmobVideo. Unlike a failed load, it sends its event without an
// error too, with code 0 and no message, because the player is waiting for one.
void AdController::OnAdPlayErrorCallback(const std::string& placementId, const std::optional<SigmobError>& error) {
    Sigmob_DeposeAd(placementId);
    const SigmobError reason = error.value_or(SigmobError{});
    SendEventWithPayload(AdEventType::PlayError, placementId, reason.Code, reason.Message, _currSessionId);
}

void AdController::OnAdPlayEndCallback(const std::string& placementId) {
    Log::Info("Sigmob: [OnAdPlayEndCallback:] {0}", placementId);
}

void AdController::OnAdClickedCallback(const std::string& placementId) {
    Log::Info("Sigmob: [OnAdClickedCallback:] {0}", placementId);
}

// Replaces the watched video and reports the outcome. The placement goes to the serving end of the
// queue and is loaded again shortly after. A completed view sends PlayEnded at once and
// CompleteAndClosed after kCloseEventDelay; any other close sends Closed alone, after the same
// delay.
void AdController::OnAdClosedCallback(const std::string& placementId, const std::optional<device::RewardInfo>& info) {
    Log::Info("Sigmob: [OnAdClosedCallback:] {0} info={1}", placementId,
              info ? Format("completed: {0}", info->completedView) : "");
    Sigmob_DeposeAd(placementId);
    Sigmob_AddRewardAdToLoadQueue(placementId, true);
    if (auto* container = _adManager.GetContainer(placementId))
        container->prevLoadTime = kLongAgo;
    else
        Log::Info("Sigmob: Failed to get container: {0}", placementId);
    After(kReloadDelay, [this] { Sigmob_LoadNextRewardAd(); });

    // A close without reward info counts as not completed.
    const bool completed = info && info->completedView;
    if (completed) SendEventWithPayload(AdEventType::PlayEnded, placementId, _currSessionId);
    // Built now rather than in the delayed call, so that a ShowAd in between cannot change its
    // session, tag or ad id.
    const AdEvent event =
        EventWithPayload(completed ? AdEventType::CompleteAndClosed : AdEventType::Closed, placementId);
    After(kCloseEventDelay, [this, event] { DispatchAdEvent(event); });
}

}  // namespace zubdemo::vorn
