#pragma once

#include "engine/core/FunctionRef.h"
#include "game/EngineTypes.h"
#include "game/foundation/util/FastArray.h"

namespace zubdemo::vorn {

class Entity;
using EntityList = FastArray<Ref<Entity>>;

/// `v`, shortened to `maxLength` when it is longer.
inline Vec3 Limited(Vec3 v, float maxLength) {
    const float lengthSq = LengthSquared(v);
    return lengthSq > maxLength * maxLength ? v * (maxLength / std::sqrt(lengthSq)) : v;
}

/// What the battle's classes share for dealing with groups of units.
class GameUtils {
public:
    /// Returns whether the walk goes on.
    using OnEntityFound = FunctionRef<bool(Entity* target)>;
    using FoundOneEntity = FunctionRef<void(Entity* target)>;

    /// The centre (x, z) of the smallest circle around the units; the origin for none.
    static Vec2 GetCenterPoint(const EntityList& units);

    // Nothing uses this yet.
    /// The centre (x, z) of the box around the units; the origin for none.
    static Vec2 GetCenterPoint_(const EntityList& units);
};

}  // namespace zubdemo::vorn
