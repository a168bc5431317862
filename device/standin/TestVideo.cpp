/*
 * Runs the countdown card on the engine's frame counter. Present fixes the frame at which the
 * video ends, and OnFrame works out the text, the bar and the visible half from what is left.
 */
#include "device/standin/TestVideo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace device {

using namespace engine;

namespace {
constexpr int kVideoSeconds = 3;
}

REGISTER_COMPONENT(TestVideo);

void TestVideo::Describe(Fields& fields) {
    fields.Required("Close", close_);
    fields.Required("Countdown", countdown_);
    fields.Required("Progress", progress_);
    fields.Required("Playing", playing_);
    fields.Required("Finished", finished_);
}

void TestVideo::Present(const std::string& /*subject*/) {
    endFrame_ = Time::Frame() + kVideoSeconds * Time::kStepsPerSecond;
    // Asked at the click, not now: closing with 0.5 s left answers false.
    close_->onClick.Connect(this, [this] { Answer(SecondsLeft() <= 0); });
    OnFrame();
}

void TestVideo::OnFrame() {
    const double left = SecondsLeft();
    // Rounded up, so 2.1 s shows as 3, and 0 appears only at the end.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress_->SetFillAmount(static_cast<float>(1 - left / kVideoSeconds));
    playing_->SetActive(left > 0);
    finished_->SetActive(left <= 0);
}

double TestVideo::SecondsLeft() const {
    return std::max(0.0, static_cast<double>(endFrame_ - Time::Frame()) / Time::kStepsPerSecond);
}

}  // namespace device
