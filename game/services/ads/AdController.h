#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Signal.h"
#include "game/EngineTypes.h"
#include "game/foundation/Singleton.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/ads/AdManager.h"

namespace device {
class RewardedVideo;
struct RewardInfo;
}  // namespace device

namespace zubdemo::vorn {

/// The one gateway to rewarded videos. It keeps a video loaded for every placement, plays it on request, and turns
/// what the network reports into AdEvents, which always reach the subscribers through the main-thread queue. Screens
/// ask for a video through UIUtil::ShowAd. Off Android nothing loads, and every request ends in FakeClose.
class AdController : public ZubGameApi::Singleton<AdController> {
public:
    using AdEventHandler = std::function<void(const AdEvent&)>;

    /// What events of background loads carry as their session.
    static constexpr int NON_SESSIONID = 1234567;

    void Initialize();
    bool IsAdAvailable(const std::string& placementId);
    /// Opens a new session, and answers whether a video was ready.
    bool ShowAd(int& sessionId, const std::string& tag, int adid, const std::string& anlysis,
                const std::string& placementId);

    /// A subscription ends with its owner at the latest. Unsubscribing removes all of the owner's handlers.
    static void SubscribeAdEvent(const Object* owner, AdEventHandler handler);
    template <class Owner>
    static void SubscribeAdEvent(Owner* owner, void (Owner::*handler)(const AdEvent&)) {
        SubscribeAdEvent(owner, [owner, handler](const AdEvent& event) { (owner->*handler)(event); });
    }
    static void UnsubscribeAdEvent(const Object* owner);
    void SubscribeAdEvent_(const Object* owner, AdEventHandler handler);
    void UnsubscribeAdEvent_(const Object* owner);

    // The network serves neither feed nor full-screen ads: these show nothing, and give session 0.
    void SubscribeAdEvent_FullScreen(const Object* owner, AdEventHandler handler);
    void UnsubscribeAdEvent_FullScreen(const Object* owner);
    void DispatchAdEvent_FullScreen(const AdEvent& event);
    bool IsFeedAdLoaded();
    bool ShowFeedAd(int& sessionId, const std::string& tag, Rect screenRect);
    void CloseFeedAd() {}
    void RequestFeedBasedVideo() {}
    void RequestFullScreenBasedVideo() {}
    bool IsFullScreenAdLoaded() { return false; }
    bool ShowFullScreenAd(int& sessionId, const std::string& tag, int adid, const std::string& anlysis,
                          const std::string& placementId);

private:
    using Video = std::shared_ptr<device::RewardedVideo>;

    /// The network's error, copied on the network's thread.
    struct SigmobError {
        std::string Message;
        int Code = 0;
    };

    // Loading
    void InitSigmob();
    void StartAutoLoad();
    void RefillLoadQueue();
    void Sigmob_LoadNextRewardAd();
    void Sigmob_AddRewardAdToLoadQueue(const std::string& placementId, bool cutLine);
    void StartLoad(const std::string& placementId);
    Video LoadSigmobVideoItem(const std::string& placementId);
    bool IsBusy(const std::string& placementId);
    bool IsQueued(const std::string& placementId) const;
    void Sigmob_DeposeAd(const std::string& placementId, const Video& ad = nullptr);

    // Playing
    static bool testAdReady(const Zub::AdManager::AdState<Video>& state);
    bool Sigmob_IsAdReady(const std::string& placementId);
    void ShowSigmobVideo(const std::string& placementId);

    // The network's listeners. The static ones run on its thread, the others on the main thread.
    static void OnAdServerDidFailsCallback(const std::string& /*placementId*/) {}
    static void OnAdPlayEndCallback(const std::string& placementId);
    static void OnAdClickedCallback(const std::string& placementId);
    void OnAdServerDidSuccessCallback(const std::string& placementId);
    void OnAdLoadSuccessCallback(const std::string& placementId);
    void OnAdLoadFailedCallback(const std::string& placementId, const std::optional<SigmobError>& error);
    void OnAdPlayStartCallback(const std::string& placementId);
    void OnAdPlayErrorCallback(const std::string& placementId, const std::optional<SigmobError>& error);
    void OnAdClosedCallback(const std::string& placementId, const std::optional<device::RewardInfo>& info);

    // Events. The payload is the tag, the ad id and the analysis type of the latest request.
    AdEvent EventWithPayload(AdEventType type, const std::string& placementId) const;
    void SendSimpleEvent(AdEventType type, const std::string& placementId, int session);
    void SendSimpleEvent(AdEventType type, const std::string& placementId, int errCode, const std::string& errMsg,
                         int session);
    void SendEventWithPayload(AdEventType type, const std::string& placementId, int session);
    void SendEventWithPayload(AdEventType type, const std::string& placementId, int errCode, const std::string& errMsg,
                              int session);
    void DispatchAdEvent(const AdEvent& event);

    static inline RunStatic<int> globalSessionId{1};
    Signal<const AdEvent&> eventHandler;
    int _currSessionId = 0;
    Signal<const AdEvent&> _fullScreenAdEventHandler;
    std::string parameter_1;  ///< The latest request's tag.
    int parameter_2 = 0;      ///< Its ad id.
    std::string _analysis;
    Zub::AdManager::AdManager<Video> _adManager;
    std::vector<std::string> _totalRewardAds;
    /// The load queue; its last entry is served first.
    std::vector<std::string> _rewardAdPending;
    int _maxLoads = 11;
};

}  // namespace zubdemo::vorn
