#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

/// A switch that a click flips. It shows one object while on, and another while off.
class Toggle final : public Control {
public:
    bool IsOn() const { return on_; }
    /// Emits onChanged when the state changes.
    void SetOn(bool on);

    void Describe(Fields& fields) override;

    Signal<bool> onChanged;

private:
    void OnAttached() override { ShowState(); }
    void OnClicked() override { SetOn(!on_); }
    void ShowState();

    bool on_ = false;
    Ref<SceneObject> onMark_;
    Ref<SceneObject> offMark_;
};

}  // namespace engine
