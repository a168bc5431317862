#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

/// Clicked through any graphic on or below its object that catches touches.
class Button final : public Control {
public:
    Signal<> onClick;

private:
    void OnClicked() override { onClick.Emit(); }
};

}  // namespace engine
