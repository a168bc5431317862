#pragma once

#include "game/EngineTypes.h"

namespace zubgame::art {

/// The base of the components that only hold references to a template's parts, so that a window reaches them by
/// field rather than by path.
class UIRefs : public Component {};

}  // namespace zubgame::art
