#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"

namespace engine {

class Dynamics;
class RigidBody;

/// The colliders and bodies that run. The scene stays the only record of where they are: a shape is worked out when a
/// ray or a body needs it, so that an army can move without the physics hearing of it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) const;
    void Step();

private:
    RigidBody* BodyOf(const SceneObject* object) const;
    void PlaceColliders();
    void FindOverlaps();

    // Plain pointers are safe here: a component leaves its list when it stops running.
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::unique_ptr<Dynamics> dynamics_;
    Contacts contacts_;

    // Used within a step, and kept for their capacity.
    std::vector<PlacedCollider> placed_;
    std::vector<ColliderPair> touching_;
};

}  // namespace engine
