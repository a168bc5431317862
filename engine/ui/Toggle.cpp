/*
 * Keeps the two marks in step with the switch's state and announces changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("on", on_);
    fields.Optional("onMark", onMark_);
    fields.Optional("offMark", offMark_);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // The marks change before the signal, so listeners find them up to date.
    ShowState();
    onChanged.Emit(on);
}

void Toggle::ShowState() {
    if (onMark_) onMark_->SetActive(on_);
    if (offMark_) offMark_->SetActive(!on_);
}

}  // namespace engine
