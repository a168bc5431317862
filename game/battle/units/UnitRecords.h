#pragma once

#include "game/EngineTypes.h"

namespace zubdemo::vorn {
class Entity;
}

// The plain data that a unit is made of. Its behaviour is in Entity.
namespace zubg_brannock {

struct Attack {
    float attackRange = 0;
    /// Seconds between attacks.
    float attackInterval = 0;
    int damage = 0;
    /// The radius of the splash; 0 for a single target.
    float damageRange = 0;
    /// On the game clock.
    double lastAttackTime = 0;
    Ref<zubdemo::vorn::Entity> target;
    bool hasTarget = false;
    /// Where the target stood when it was chosen.
    Vec3 targetLastPos;
    bool targetInRange = false;
    bool targetInFront = false;
    bool attacking = false;

    // Nothing uses this yet.
    float sight = 0;
};

struct Movement {
    float maxSpeed = 0;
    /// Radians per second.
    float angularSpeed = 0;
    Vec3 destination;
    bool moving = false;
    Vec3 velocity;
    /// The sum of the three forces, limited to `maxAcceleration`.
    Vec3 acceleration;
    Vec3 steerForce;
    /// From the neighbours and the boundary.
    Vec3 foreignForce;
    Vec3 sideForce;
    float maxAcceleration = 0;
    float stuckTime = 0;
    bool stucking = false;

    // Nothing uses these yet.
    bool headToVelocity = false;
    bool braking = false;
};

struct Health {
    int hp = 0;
    int maxHp = 0;
};

/// A dead unit that waits for its grave.
struct Death {
    Ref<zubdemo::vorn::Entity> entity;
    /// Seconds since it died.
    float tol = 0;

    bool operator==(const Death& other) const { return entity.Get() == other.entity.Get(); }
};

/// A unit's cell in a GameMap.
struct GridCoord {
    int x = 0;
    int y = 0;
};

}  // namespace zubg_brannock
