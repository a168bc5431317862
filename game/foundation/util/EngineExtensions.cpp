/*
 * Stops a body's linear and angular motion; a null body is ignored, but the object passed to the
 * other overload must not be null.
 */
#include "game/foundation/util/EngineExtensions.h"

#include "engine/physics/RigidBody.h"

void EngineExtensions::ResetRigidBodyState(RigidBody* body) {
    if (body) body->velocity = body->angularVelocity = Vec3{};
}

void EngineExtensions::ResetRigidBodyState(SceneObject* object) {
    ResetRigidBodyState(object->GetComponent<RigidBody>());
}
