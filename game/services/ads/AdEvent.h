#pragma once

#include <string>
#include <string_view>

namespace zubgame::api::ad {

/// A request for a video ends in exactly one of CompleteAndClosed, Closed, FakeClose and PlayError.
enum class AdEventType {
    Unkown = -1,
    Loaded,
    FailedToLoad,
    Closed,     ///< Closed before the end: no reward.
    FakeClose,  ///< No video was ready.
    LeavingApplication,
    CompleteAndClosed,  ///< The only event that grants a reward.
    RequestStarted,
    PlayStarted,
    PlayEnded,
    NewAddPulled,
    PlayError,
    PermissionError,
    PermissionGranted,
    Inited,
    InitFailed,
};

enum class AdType { Banner, Interstitial, Rewarded, Feed, FullScreen };

/// The enumerator's name, as analytics reports it.
std::string_view NameOf(AdEventType type);
std::string_view NameOf(AdType type);

/// What happened to a rewarded video. Every subscriber gets every event, and acts on those with its own tag. Events
/// of background loads have no tag and no analysis type.
struct AdEvent {
    AdEvent(AdEventType eventType, std::string tag, int sessionId = 0, int id = 0, std::string anlysis = {},
            std::string adUnitId = {}, int errCode = 0, std::string errMsg = {});

    AdEventType eventType;
    AdType adType = AdType::Rewarded;
    int sessionId;
    /// One of AdTag.
    std::string tag;
    /// The requester's own number: which offer, or which row.
    int adId;
    std::string anlysis;
    /// The placement; empty on FakeClose.
    std::string adUnitId;
    int errCode;
    std::string errMsg;
};

/// Nothing takes it yet.
struct ShowAdOptions {
    std::string tag;
    AdType adType = AdType::Banner;
    int timeout = 0;
};

}  // namespace zubgame::api::ad

// Nearly every screen handles these.
using zubgame::api::ad::AdEvent;
using zubgame::api::ad::AdEventType;
using zubgame::api::ad::AdType;
