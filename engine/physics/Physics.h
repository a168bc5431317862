#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;
class SceneObject;

/// For a component that wants to hear when a collider of its object and another begin or cease to overlap, one of
/// them being a trigger. Both objects hear it, provided that at least one has a rigid body.
///
/// Every entry is followed by one exit, also when a collider is switched off, the body is removed or the other object
/// is destroyed. A physics step reports all its exits before any entry, so an old exit never undoes a newer entry.
class TriggerListener {
public:
    virtual void OnTriggerEntered(SceneObject* /*other*/) {}
    /// `other` is null when it has been destroyed.
    virtual void OnTriggerLeft(SceneObject* /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// The same for two solid colliders that come to touch.
class CollisionListener {
public:
    virtual void OnCollided(SceneObject* other) = 0;

protected:
    ~CollisionListener() = default;
};

struct RayHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point;
    float distance = 0;
};

namespace Physics {

inline constexpr float kGravity = -9.81f;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest collider on the layers, trigger or not, where it stands at this moment. A collider around the ray's
/// origin is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = {});

/// Called by the frame loop: moves the bodies by one physics step and reports the contacts.
void Step();

}  // namespace Physics
}  // namespace engine
