#pragma once

#include <cstdint>
#include <string>

/// A button that offers a reward for a video, as the publisher's records describe it.
struct VideoOffer {
    /// The offer is on screen.
    void Expose() const;
    /// Asks for the video, as UIUtil::ShowAd does, and reports the click.
    void Play(const std::string& tag, int adId, const std::string& analysisType,
              const std::string& placement = {}) const;

    std::string screen;
    std::string button;
    std::string rewardType;
    std::string rewardName;
    std::uint64_t amount = 1;
};
