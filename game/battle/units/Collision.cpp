/*
 * Keeps each pair once, whichever way round it is given, by searching the whole list before
 * adding. Removed pairs go to a pool that TryInsert draws from first.
 */
#include "game/battle/units/Collision.h"

#include "game/battle/units/Entity.h"

namespace zubg_brannock {

bool Collision::TryInsert(Entity* a, Entity* b) {
    if (Contains(a, b)) return false;
    const auto pair = pool.Count() > 0 ? pool.Pop() : std::make_shared<CollidePair>();
    *pair = {a, b};
    collisions.Add(pair);
    return true;
}

void Collision::Remove(const Entity* a, const Entity* b) {
    const int index = IndexOf(a, b);
    if (index < 0) return;
    // Reset first, so that a pooled pair refers to no units.
    collisions[index]->Reset();
    pool.Add(collisions[index]);
    collisions.RemoveAt(index);
}

int Collision::IndexOf(const Entity* a, const Entity* b) const {
    for (int i = 0; i < collisions.Count(); ++i) {
        const CollidePair& pair = *collisions[i];
        // Sorting the ids makes (7, 3) equal to (3, 7). A pair that has lost a unit matches
        // nothing.
        if (pair.a && pair.b &&
            std::minmax(pair.a->entityId, pair.b->entityId) == std::minmax(a->entityId, b->entityId))
            return i;
    }
    return -1;
}

}  // namespace zubg_brannock
