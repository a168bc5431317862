#pragma once

// The places kept for services that the game does not use. None of them does anything.

#include <string_view>

#include "engine/core/JsonNode.h"
#include "game/EngineTypes.h"

class QMKPWApi_Android {};

namespace zubgame::plugin::toutiao {

class OpenApiBridge {};

namespace ToutiaoAnalysis {
inline void TrackEvent(std::string_view /*eventName*/, const Json& /*parameters*/) {}
}  // namespace ToutiaoAnalysis

}  // namespace zubgame::plugin::toutiao

namespace zubg_brannock::foreign {

class AdmobController : public Component {};
class UmengSdkController : public Component {};

}  // namespace zubg_brannock::foreign
