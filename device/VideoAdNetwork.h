#pragma once

#include <functional>
#include <memory>
#include <string>

namespace device {

struct VideoRequest {
    std::string placementId;
    std::string userId;
    bool rewardWanted = false;
};

struct VideoError {
    int code = 0;
    std::string message;
};

struct RewardInfo {
    bool completedView = false;
};

/// What the network reports about one video. Every listener must be set. They are called on the network's own
/// threads; an error or a reward information may be null, and lasts only for the call.
struct VideoListeners {
    using Plain = std::function<void(const std::string& placementId)>;
    using Failure = std::function<void(const std::string& placementId, const VideoError*)>;

    Plain serverSucceeded;
    Plain serverFailed;
    Plain loaded;
    Failure loadFailed;
    Plain playStarted;
    Failure playFailed;
    Plain playEnded;
    Plain clicked;
    std::function<void(const std::string& placementId, const RewardInfo*)> closed;
};

/// One rewarded video: loaded once, and played once.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Play() = 0;
};

/// The network that serves rewarded videos.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;

    virtual void Initialize(const std::string& appId, const std::string& appKey) = 0;
    virtual std::shared_ptr<RewardedVideo> CreateVideo(const VideoRequest& request, VideoListeners listeners) = 0;
};

}  // namespace device
