/*
 * Serves requests for videos and delivers the events that tell how they went. ShowAd stores the
 * request's session, tag, ad id and analysis in the controller; the payload events sent later read
 * them from there, so they describe the latest request. A ready video is played through
 * ShowSigmobVideo, and otherwise a FakeClose follows after a short delay. Video events leave
 * through DispatchAdEvent, while the full-screen events have a signal of their own.
 */
#include "game/services/ads/AdController.h"

#include "device/Device.h"
#include "device/VideoAdNetwork.h"
#include "engine/core/MainThread.h"

namespace zubdemo::vorn {

namespace {
constexpr float kFakeCloseDelay = 0.3f;
}

REGISTER_COMPONENT(AdController);

void AdController::Initialize() {
    InitSigmob();
}

bool AdController::IsAdAvailable(const std::string& placementId) {
    return Sigmob_IsAdReady(placementId);
}

// Handed to _adManager as the test for a playable video. An exception from IsReady counts as not
// ready, so that it doesn't break off the search.
bool AdController::testAdReady(const Zub::AdManager::AdState<Video>& state) {
    try {
        return state.adInst && state.adInst->IsReady();
    } catch (const std::exception& error) {
        Log::Error("Sigmob_IsAdReady failed.");
        Log::Error(error.what());
        return false;
    }
}

bool AdController::Sigmob_IsAdReady(const std::string& placementId) {
    // Off Android the left side is false, and the manager is not asked.
    return device::IsAndroid() && _adManager.FindPlayable(placementId, testAdReady);
}

bool AdController::ShowAd(int& sessionId, const std::string& tag, int adid, const std::string& anlysis,
                          const std::string& placementId) {
    Log::Info("Sigmob: try ShowAd '{0}'", placementId);
    // The counter is raised before it is read: starting from 1, the first request gets session 2.
    // Both copies are set before anything can send an event for this request.
    sessionId = _currSessionId = ++*globalSessionId;
    parameter_1 = tag;
    parameter_2 = adid;
    _analysis = anlysis;
    if (Sigmob_IsAdReady(placementId)) {
        ShowSigmobVideo(placementId);
        return true;
    }
    Log::Info("Sigmob: try ShowAd '{0}' ad not ready ...", placementId);
    // The event is captured with this request's payload, so a second ShowAd within the delay
    // doesn't alter it. Its placement is empty, as no video was involved.
    After(kFakeCloseDelay, [this, event = EventWithPayload(AdEventType::FakeClose, "")] { DispatchAdEvent(event); });
    return false;
}

// Every way out of here leads to an event: the player waits behind a cover until one comes.
void AdController::ShowSigmobVideo(const std::string& placementId) {
    Log::Info("Sigmob: ShowSigmobVideo: {0}", placementId);
    // Looked up afresh, so a video may be missing here although ShowAd has just found one ready.
    // The null case therefore ends in a PlayError event as well.
    auto* state = _adManager.GetPlayableAd(placementId, testAdReady);
    if (!state) {
        Log::Info("Sigmob: failed to get playabled");
        return OnAdPlayErrorCallback(placementId, std::nullopt);
    }
    state->playWillStart = true;
    try {
        state->adInst->Play();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // The exception's text becomes the message and the code stays 0. The callback also removes
        // the video, which frees the placement for another load.
        OnAdPlayErrorCallback(placementId, SigmobError{error.what()});
    }
}

void AdController::SubscribeAdEvent(const Object* owner, AdEventHandler handler) {
    if (AdController* controller = Instance()) controller->SubscribeAdEvent_(owner, std::move(handler));
}

void AdController::UnsubscribeAdEvent(const Object* owner) {
    // Without a controller there are no handlers to remove.
    if (AdController* controller = Existing()) controller->UnsubscribeAdEvent_(owner);
}

void AdController::SubscribeAdEvent_(const Object* owner, AdEventHandler handler) {
    eventHandler.Connect(owner, std::move(handler));
}

void AdController::UnsubscribeAdEvent_(const Object* owner) {
    eventHandler.Disconnect(owner);
}

AdEvent AdController::EventWithPayload(AdEventType type, const std::string& placementId) const {
    return {type, parameter_1, _currSessionId, parameter_2, _analysis, placementId};
}

void AdController::SendSimpleEvent(AdEventType type, const std::string& placementId, int session) {
    // Code 0 and an empty message stand for no error.
    SendSimpleEvent(type, placementId, 0, "", session);
}

void AdController::SendSimpleEvent(AdEventType type, const std::string& placementId, int errCode,
                                   const std::string& errMsg, int session) {
    // Tag, ad id and analysis stay blank, since _analysis and its companions belong to the latest
    // request and not to a background load.
    DispatchAdEvent({type, "", session, 0, "", placementId, errCode, errMsg});
}

void AdController::SendEventWithPayload(AdEventType type, const std::string& placementId, int session) {
    SendEventWithPayload(type, placementId, 0, "", session);
}

void AdController::SendEventWithPayload(AdEventType type, const std::string& placementId, int errCode,
                                        const std::string& errMsg, int session) {
    DispatchAdEvent({type, parameter_1, session, parameter_2, _analysis, placementId, errCode, errMsg});
}

// Queued even when the caller is on the main thread, so handlers don't run inside ShowAd: its
// caller has the session id in hand before the first event arrives.
void AdController::DispatchAdEvent(const AdEvent& event) {
    MainThread::Post(GetHandle(), [this, event] { eventHandler.Emit(event); });
}

void AdController::SubscribeAdEvent_FullScreen(const Object* owner, AdEventHandler handler) {
    _fullScreenAdEventHandler.Connect(owner, std::move(handler));
}

void AdController::UnsubscribeAdEvent_FullScreen(const Object* owner) {
    _fullScreenAdEventHandler.Disconnect(owner);
}

// Emits at once, inside the caller, unlike DispatchAdEvent.
void AdController::DispatchAdEvent_FullScreen(const AdEvent& event) {
    _fullScreenAdEventHandler.Emit(event);
}

bool AdController::IsFeedAdLoaded() {
    Log::Error("Feed Ad not implemented.");
    return false;
}

bool AdController::ShowFeedAd(int& sessionId, const std::string& /*tag*/, Rect /*screenRect*/) {
    sessionId = 0;
    return IsFeedAdLoaded();
}

bool AdController::ShowFullScreenAd(int& sessionId, const std::string& /*tag*/, int /*adid*/,
                                    const std::string& /*anlysis*/, const std::string& /*placementId*/) {
    sessionId = 0;
    return false;
}

}  // namespace zubdemo::vorn
