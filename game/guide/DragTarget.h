#pragma once

#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"

class DropEffectController;

/// The practice piece of the altar's lesson. The player drags it onto the altar like a soldier, and loses none.
class DragTarget : public Component, public TriggerListener {
public:
    static constexpr char kTag[] = "DragTarget";

    void OnTriggerEntered(SceneObject* other) override;
    void OnTriggerLeft(SceneObject* other) override;
    /// A finger has it.
    bool IsHeld() const { return isDrag; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    static bool IsTouchDown();
    void TryPickUp();
    void FollowFinger();
    void LetGo();
    void Sell();
    void StartFingers(SceneObject* start, SceneObject* target);
    void StopFingers();

    Ref<Camera> cam;
    /// Where the piece stands when it is left alone.
    Vec3 oldPosition;
    bool isDrag = false;
    Ref<DropEffectController> DropEffect;
    /// The altar, while the piece touches it.
    Ref<SceneObject> collderObj;
    /// The wait, or the flight back, after which the hand shows.
    Tween beforeHand_;
};
