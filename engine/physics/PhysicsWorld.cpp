/*
 * Keeps the running colliders and bodies, answers ray casts from the scene's present state and
 * runs the physics step. Step takes a snapshot of the colliders in placed_, runs Dynamics when
 * some body is not kinematic, then looks for the overlaps that are not left to Dynamics. The pairs
 * gather in touching_ and go to contacts_ at the end.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/RunState.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PhysicsWorld::PhysicsWorld() = default;
// Defined here because unique_ptr needs the whole Dynamics type to delete it, and the header only
// declares it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return PerRun<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

// The last collider fills the gap, which changes the order: taking out index 1 of 4 moves index 3
// there. The collider must be in the list.
void PhysicsWorld::Remove(Collider& collider) {
    colliders_.back()->worldIndex_ = collider.worldIndex_;
    colliders_[collider.worldIndex_] = colliders_.back();
    colliders_.pop_back();
    contacts_.Sever(collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    // Erased first, so that BodyOf no longer finds this body when the pairs are judged.
    std::erase(bodies_, &body);
    contacts_.SeverUnless([this](const SceneObject* a, const SceneObject* b) { return BodyOf(a) || BodyOf(b); });
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, LayerMask layers) const {
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders_) {
        if (!layers.Has(collider->Owner()->Layer())) continue;
        const std::optional<float> distance = DistanceAlongRay(ray, collider->Shape());
        // The limit shrinks with each hit, so of equal distances the first found stays, and a hit
        // at exactly maxDistance does not count.
        if (!distance || *distance >= maxDistance) continue;
        maxDistance = *distance;
        nearest = RayHit{collider, collider->Owner(), ray.At(*distance), *distance};
    }
    return nearest;
}

void PhysicsWorld::Step() {
    touching_.clear();
    if (!bodies_.empty()) {
        PlaceColliders();
        if (!std::ranges::all_of(bodies_, &RigidBody::isKinematic)) {
            if (!dynamics_) dynamics_ = std::make_unique<Dynamics>();
            dynamics_->Step(bodies_, placed_, touching_);
        }
        FindOverlaps();
    }
    // Reported even when no body is left and the list is empty.
    contacts_.Report(touching_);
}

RigidBody* PhysicsWorld::BodyOf(const SceneObject* object) const {
    const auto found = std::ranges::find(bodies_, object, &RigidBody::Owner);
    return found == bodies_.end() ? nullptr : *found;
}

void PhysicsWorld::PlaceColliders() {
    placed_.clear();
    for (Collider* collider : colliders_) {
        placed_.push_back({collider, BodyOf(collider->Owner())});
        placed_.back().Refresh();
    }
}

void PhysicsWorld::FindOverlaps() {
    for (const PlacedCollider& mover : placed_) {
        if (!mover.body) continue;
        for (const PlacedCollider& other : placed_) {
            if (!Intersect(mover.bounds, other.bounds) || other.body == mover.body) continue;
            // Two colliders with bodies meet twice in these loops; the pair counts when the mover
            // comes first in placed_.
            const bool seenFromTheOtherSide = other.body && &other < &mover;
            const bool leftToDynamics =
                !mover.collider->isTrigger && !other.collider->isTrigger && (mover.IsDynamic() || other.IsDynamic());
            if (!seenFromTheOtherSide && !leftToDynamics && Overlap(mover.shape, other.shape))
                touching_.push_back({mover.collider, other.collider});
        }
    }
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    return PhysicsWorld::Get().CastRay(ray, maxDistance, layers);
}

void Physics::Step() {
    PhysicsWorld::Get().Step();
}

}  // namespace engine
