#include "engine/scene/SceneObject.h"
#include "game/screens/common/Entrances.h"

namespace {

constexpr float kStartScale = 0.85f;
constexpr float kPopTime = 0.22f;

/// Pops a window's "Panel" in whenever the window is shown. Only content names it.
class WindowPop : public Component {
    void OnEnabled() override { Entrances::PopIn(Owner()->Require("Panel"), kStartScale, kPopTime, Ease::OutBack); }
};
REGISTER_COMPONENT(WindowPop);

}  // namespace
