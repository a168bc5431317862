#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
/// A press shows at once; letting go takes this many seconds, so that the briefest tap is seen too.
constexpr float kReleaseSeconds = 0.1f;
}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable_);
    fields.Optional("pressedScale", look_.scale);
    fields.Optional("pressedShade", look_.shade);
    fields.Optional("sink", look_.sink);
    fields.Optional("face", look_.face);
}

float Control::PressDepth() const {
    return pressed_ ? 1 : Clamp01(1 - static_cast<float>(Time::RealNow() - releaseTime_) / kReleaseSeconds);
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable_;
}

void Control::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pressed_, false)) releaseTime_ = Time::RealNow();
}

void Control::OnPointerClick(const PointerEvent&) {
    if (interactable_) OnClicked();
}

}  // namespace engine
