/*
 * Finds the middle of a group of units on the ground, ignoring height: world x and z become the x
 * and y of the result. The circle version reads local positions, the box version world positions.
 */
#include "game/battle/GameUtils.h"

#include "engine/core/RunState.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/spatial/SmallestEnclosingCircle.h"
#include "game/battle/units/Entity.h"

namespace zubdemo::vorn {
namespace {

/// Empty between calls; it keeps its memory.
RunStatic<std::vector<externallib::Point>> tmpPoints;

}  // namespace

Vec2 GameUtils::GetCenterPoint(const EntityList& units) {
    for (const Entity* unit : units) {
        const Vec3 position = unit->Owner()->LocalPosition();
        tmpPoints->push_back({position.x, position.z});
    }
    const externallib::Point center = externallib::SmallestEnclosingCircle::MakeCircle(*tmpPoints).c;
    // Otherwise the next call would count these points too.
    tmpPoints->clear();
    return {center.x, center.y};
}

Vec2 GameUtils::GetCenterPoint_(const EntityList& units) {
    if (units.Count() == 0) return {};
    // Starting from a unit keeps the origin out of the box.
    Bounds box = Bounds::Around(units[0]->Owner()->Position(), {});
    for (const Entity* unit : units) box.Include(unit->Owner()->Position());
    return {box.Center().x, box.Center().z};
}

}  // namespace zubdemo::vorn
