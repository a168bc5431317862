/*
 * Plays the part of a video network: a load or a play succeeds or fails by the current ads mode,
 * and the listeners hear of it on another thread. A video goes from Load to Play to the sheet's
 * answer, which ends in Close. Each report is waited for, so the listeners have returned before
 * the next step.
 */
#include "device/standin/StandInAdNetwork.h"

#include "device/standin/ServiceThread.h"
#include "device/standin/Sheet.h"
#include "device/standin/StandIns.h"

namespace device {

namespace {

const VideoError kNoFill{1, "The test network has no video."};
const VideoError kCannotPlay{2, "The test video cannot be played."};

class StandInVideo : public RewardedVideo, public std::enable_shared_from_this<StandInVideo> {
public:
    StandInVideo(std::string placementId, VideoListeners listeners)
        : placementId_(std::move(placementId)), listeners_(std::move(listeners)) {}

    void Load() override {
        loaded_ = StandIns().ads != AdsMode::Empty;
        if (loaded_) {
            Report(listeners_.serverSucceeded);
            Report(listeners_.loaded);
        } else {
            Report(listeners_.serverFailed);
            Report(listeners_.loadFailed, &kNoFill);
        }
    }

    // The mode is read again here, so a video that loaded earlier stops being ready once the mode
    // turns to Empty.
    bool IsReady() const override { return loaded_ && StandIns().ads != AdsMode::Empty; }

    void Play() override {
        // Worked out before the flag is cleared, because IsReady reads it. Clearing it uses up the
        // load even when the play fails, so another Play needs another Load.
        const bool playable = IsReady() && StandIns().ads != AdsMode::Broken && !Sheet::IsOpen();
        loaded_ = false;
        if (!playable) return Report(listeners_.playFailed, &kCannotPlay);
        // The callback shares ownership, so the video outlives its caller's pointer while the
        // sheet is open. This needs a video held by a shared_ptr, as CreateVideo makes it.
        Sheet::Open("TestVideo", placementId_, [self = shared_from_this()](bool watched) { self->Close(watched); });
        Report(listeners_.playStarted);
    }

private:
    void Close(bool watched) const {
        if (watched) Report(listeners_.playEnded);
        // A local is enough, since Report joins the thread before it returns. Closing early still
        // reports closed, with completedView false.
        const RewardInfo reward{watched};
        Report(listeners_.closed, &reward);
    }

    void Report(const auto& listener, auto... details) const {
        CallOnServiceThread([&] { listener(placementId_, details...); });
    }

    std::string placementId_;
    VideoListeners listeners_;
    bool loaded_ = false;
};

}  // namespace

std::shared_ptr<RewardedVideo> StandInAdNetwork::CreateVideo(const VideoRequest& request, VideoListeners listeners) {
    return std::make_shared<StandInVideo>(request.placementId, std::move(listeners));
}

}  // namespace device
