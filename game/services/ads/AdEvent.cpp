/*
 * Gives ad events and ad types their names, and builds the event value that carries a report to
 * its subscribers. Both lookups go by position, so the tables must follow the order of the enums.
 */
#include "game/services/ads/AdEvent.h"

#include <array>

namespace zubgame::api::ad {

// Counts from Unkown, whatever number that has: Unkown itself gives index 0, and a value four
// above it gives "FakeClose". A value outside the table makes at() throw std::out_of_range.
std::string_view NameOf(AdEventType type) {
    static constexpr std::array kNames = {"Unkown",
                                          "Loaded",
                                          "FailedToLoad",
                                          "Closed",
                                          "FakeClose",
                                          "LeavingApplication",
                                          "CompleteAndClosed",
                                          "RequestStarted",
                                          "PlayStarted",
                                          "PlayEnded",
                                          "NewAddPulled",
                                          "PlayError",
                                          "PermissionError",
                                          "PermissionGranted",
                                          "Inited",
                                          "InitFailed"};
    return kNames.at(static_cast<int>(type) - static_cast<int>(AdEventType::Unkown));
}

// Has no offset, so the enum's value itself is the index: 0 gives "Banner".
std::string_view NameOf(AdType type) {
    static constexpr std::array kNames = {"Banner", "Interstitial", "Rewarded", "Feed", "FullScreen"};
    return kNames.at(static_cast<int>(type));
}

// The strings are taken by value and moved into the members; inside the parentheses each name
// means the parameter.
AdEvent::AdEvent(AdEventType eventType, std::string tag, int sessionId, int id, std::string anlysis,
                 std::string adUnitId, int errCode, std::string errMsg)
    : eventType(eventType),
      sessionId(sessionId),
      tag(std::move(tag)),
      adId(id),
      anlysis(std::move(anlysis)),
      adUnitId(std::move(adUnitId)),
      errCode(errCode),
      errMsg(std::move(errMsg)) {}

}  // namespace zubgame::api::ad
