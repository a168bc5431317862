/*
 * Pairs a collider with its object's body and a copy of its shape, which stays as it was until the
 * next Refresh.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// A collider as one physics step sees it.
struct PlacedCollider {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    ColliderShape shape;
    Bounds bounds;

    bool IsDynamic() const { return body && !body->isKinematic; }
    void Refresh() {
        shape = collider->Shape();
        bounds = shape.WorldBounds();
    }
};

struct ColliderPair {
    Collider* a = nullptr;
    Collider* b = nullptr;

    // The order does not matter: {p, q} equals {q, p}.
    bool operator==(const ColliderPair& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

}  // namespace engine
