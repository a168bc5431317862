/*
 * Finds an opponent for a unit by walking the battle's quadtree around it, and looks up how urgent
 * one unit category is to another.
 */
#include "game/battle/units/FindTarget.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/spatial/QuadTree.h"

namespace zubg_brannock::ai {
namespace {

using Category = zubdemo::vorn::Entity::UnitCategory;

struct TargetInfo {
    /// Squared.
    float distance = 0;
    zubdemo::vorn::Entity* entity = nullptr;
};

struct AttackPrior {
    Category attacker;
    Category target;
    int priority;
};

constexpr AttackPrior ATTACK_PRIOR[] = {
    {Category::Archer, Category::Mage, 10},
    {Category::Mage, Category::Paladin, 10},
    {Category::Paladin, Category::Archer, 10},
};

}  // namespace

FindTarget::Entity* FindTarget::SearchTarget(const Entity* entity, float radius) {
    const Vec3 position = entity->Owner()->Position();
    // The square encloses the circle, so its corners reach too far and the distance is tested
    // again below. With radius 3, an opponent 2.5 away on both x and z is inside the square, but
    // 12.5 is more than 9.
    const auto square = zublib::quadtree::QuadBounds::Around(position, 2 * radius);
    Entity* found = nullptr;
    entity->battleController->unitTree->Traverse(square, [&](const auto* payload) {
        const TargetInfo candidate{LengthSquared(payload->data->Owner()->Position() - position), payload->data};
        const bool isOpponent = candidate.entity->alive && candidate.entity->isEnemy != entity->isEnemy;
        if (isOpponent && candidate.distance <= radius * radius) found = candidate.entity;
        // The first match ends the traversal.
        return !found;
    });
    return found;
}

// The order of the pair matters: Archer against Mage gives 10, while Mage against Archer is not in
// the table and gives the default 100.
int FindTarget::GetAttackPrior(Category attacker, Category target) {
    for (const AttackPrior& row : ATTACK_PRIOR)
        if (row.attacker == attacker && row.target == target) return row.priority;
    return DEFAULT_ATTACK_PRIOR;
}

}  // namespace zubg_brannock::ai
