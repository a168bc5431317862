#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/PlacedCollider.h"

namespace engine {

/// Moves the bodies that are not kinematic. Each step hands Bullet those few bodies and the solid colliders within
/// their reach, and takes them out again; so the game may move, change or destroy anything between steps.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Brings `colliders` up to date, and adds the solid pairs that met to `touching`.
    void Step(std::span<RigidBody* const> bodies, std::span<PlacedCollider> colliders,
              std::vector<ColliderPair>& touching);

private:
    class Simulation;
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
