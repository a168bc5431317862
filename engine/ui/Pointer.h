#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// A component takes part in pointer input by deriving from these interfaces. An event goes to the running handlers of
// the nearest object that has any, from the touched object upwards.
namespace engine {

class SceneObject;

/// Positions are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The object on which the touch began.
    Ref<SceneObject> target;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    /// The press is over: the finger has lifted, wherever that is, or a drag has taken it over.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    /// The finger went down and up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    /// False leaves a drag that starts in this direction to the handlers further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every step of the drag.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive notches turn away from the user. False leaves them to the handlers further up.
    virtual bool OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace engine
