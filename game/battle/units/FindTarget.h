#pragma once

#include <limits>

#include "game/battle/units/Entity.h"

namespace zubg_brannock::ai {

/// How the units of a rushing squad pick their targets. All others ask BattleController::GetAttackTarget.
class FindTarget {
public:
    using Entity = zubdemo::vorn::Entity;

    /// The first living opponent within the radius that the quadtree's traversal meets, which need not be the
    /// nearest; null when there is none.
    static Entity* SearchTarget(const Entity* entity, float radius);

    // Nothing uses these yet.
    static constexpr int DEFAULT_ATTACK_PRIOR = 100;
    static constexpr float HUGE_FLOAT = std::numeric_limits<float>::max();
    /// Lower is more urgent.
    static int GetAttackPrior(Entity::UnitCategory attacker, Entity::UnitCategory target);
    /// Without a radius nothing is ever found.
    static Entity* SearchTarget(const Entity* /*entity*/) { return nullptr; }
};

}  // namespace zubg_brannock::ai
