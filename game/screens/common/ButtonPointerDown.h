#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "game/EngineTypes.h"

namespace zubdemo::vorn {

/// Reports a press the moment the finger goes down, for buttons whose timing counts.
class ButtonPointerDown : public Component, public PointerDownHandler {
public:
    using PointerDownCallback = std::function<void(const PointerEvent&)>;

    void Subscribe(const Object* owner, PointerDownCallback callback) { pdcb.Connect(owner, std::move(callback)); }
    void Unsubscribe(const Object* owner) { pdcb.Disconnect(owner); }
    void OnPointerDown(const PointerEvent& event) override { pdcb.Emit(event); }

private:
    Signal<const PointerEvent&> pdcb;
};

}  // namespace zubdemo::vorn
