#pragma once

#include "game/EngineTypes.h"

/// One coin of a shower. It tumbles over the field for a while, then leaves the 3D scene and flies into a counter.
class GoldItem : public Component {
public:
    static constexpr float globalGravity = -9.81f;

    void Describe(Fields& fields) override;
    void Throw(Vec3 impulse);
    /// After `delayTime` it flies to `offset` in the target, which is a rectangle of the user interface.
    void StartGoldAnimation(SceneObject* target, Vec2 offset);

    /// Seconds of game time.
    float delayTime = 0;

private:
    void OnEnabled() override;
    void OnPhysicsStep() override;
    void MoveOntoCanvas(SceneObject* target);
    void FlyTo(Vec2 offset);

    float gravityScale = 1;
    Ref<RigidBody> m_rb;
    bool noPhysics = false;
};
