#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// What buttons, toggles, dropdowns and input fields share. One that is not interactable swallows its touches; one
/// that is disabled leaves them to the handlers above it. The pressed look is applied when drawing, so it never
/// fights with a tween of the object's transform.
class Control : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    struct PressedLook {
        float scale = 0.95f;
        float sink = 0;  ///< Canvas units downwards.
        float shade = 0.92f;
        /// What sinks; the whole control when there is none.
        Ref<SceneObject> face;
    };
    const PressedLook& Look() const { return look_; }
    /// From 0, at rest, to 1, fully pressed.
    float PressDepth() const;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnClicked() = 0;
    void OnDisabled() override { pressed_ = false; }

    PressedLook look_;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    double releaseTime_ = -1;
};

}  // namespace engine
