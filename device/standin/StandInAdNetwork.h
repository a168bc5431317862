#pragma once

#include "device/VideoAdNetwork.h"

namespace device {

/// Serves the card "TestVideo" in place of a video, or fails as StandIns().ads says.
class StandInAdNetwork : public VideoAdNetwork {
public:
    void Initialize(const std::string& /*appId*/, const std::string& /*appKey*/) override {}
    std::shared_ptr<RewardedVideo> CreateVideo(const VideoRequest& request, VideoListeners listeners) override;
};

}  // namespace device
