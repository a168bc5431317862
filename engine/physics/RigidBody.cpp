/*
 * Reads a body's settings from content and enters the body in the physics world while it is
 * enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields.Optional("isKinematic", isKinematic);
    fields.Optional("useGravity", useGravity);
    fields.Optional("mass", mass);
    fields.Optional("bounciness", bounciness);
    fields.Optional("friction", friction);
    fields.Optional("damping", damping);
    fields.Optional("angularDamping", angularDamping);
    // AddImpulse and AddForce divide by the mass, so zero must not get through. A missing mass is
    // 1.
    fields.Check(mass > 0, "expected a mass above 0");
}

void RigidBody::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace engine
