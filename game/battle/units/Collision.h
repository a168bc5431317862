#pragma once

#include <memory>

#include "game/battle/GameUtils.h"

namespace zubg_brannock {

/// A set of unordered pairs of units. The battle empties it every frame, but nothing fills it yet.
class Collision {
public:
    using Entity = zubdemo::vorn::Entity;

    struct CollidePair {
        Ref<Entity> a, b;

        void Reset() { a = b = nullptr; }
    };

    int CollisionNum() const { return collisions.Count(); }
    /// False when the pair is already there.
    bool TryInsert(Entity* a, Entity* b);
    bool Contains(const Entity* a, const Entity* b) const { return IndexOf(a, b) >= 0; }
    void Remove(const Entity* a, const Entity* b);
    void RemoveAll() { collisions.Clear(); }

private:
    using PairList = FastArray<std::shared_ptr<CollidePair>>;
    static constexpr int kReservedPairs = 32;

    int IndexOf(const Entity* a, const Entity* b) const;

    PairList collisions{kReservedPairs};
    /// Removed pairs, for reuse.
    PairList pool{kReservedPairs};
};

}  // namespace zubg_brannock
