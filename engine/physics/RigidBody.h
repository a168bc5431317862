#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes the colliders on its object report contacts and, unless it is kinematic, moves the object. It may be added
/// at any time; DestroyNow takes it out at once, whereas after Destroy it lasts to the end of the step.
/// Content may set every public field but the velocities.
class RigidBody final : public Component {
public:
    /// A kinematic body is moved by the game alone, and passes through everything.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// The share of the speed that a bounce keeps.
    float bounciness = 0;
    float friction = 0.6f;
    /// The shares of the velocities that are lost in a second.
    float damping = 0;
    float angularDamping = 0.05f;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second.

    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// These two act for the length of the next physics step.
    void AddAcceleration(Vec3 acceleration) { acceleration_ += acceleration; }
    void AddForce(Vec3 force) { AddAcceleration(force / mass); }

    void Describe(Fields& fields) override;

private:
    friend class Dynamics;

    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 acceleration_;
};

}  // namespace engine
