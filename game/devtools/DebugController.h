#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/UnitCategory.h"
#include "game/foundation/util/FastArray.h"

namespace zubgame::debug {

class DamageNumber;
class RangeCircle;

/// The battle's overlay for developers: damage numbers and attack ranges, as the developer panel switches them.
class DebugController : public Singleton<DebugController> {
public:
    void Initialize();

    void ShowDamageNumber(Vec3 position, int num);
    /// `cid` is the unit's id; a unit has one circle at most.
    void ShowRangeCircle(int cid, SceneObject* target, float radius, UnitCategory category, bool isGeneral);
    void RemoveRangeCircle(int cid);
    /// Brings the circles of the player's units in line with the switches.
    void UpdateRangeCircles();

    // Nothing uses this yet.
    void ClearDebugScene() {}

private:
    void OnFrame() override;

    Template dmgNumOrigin, rangeCircleOrigin;
    zublib::Collections::FastArray<Ref<DamageNumber>> damageNumbers;
    OrderedMap<int, Ref<RangeCircle>> rangeCircles;
};

}  // namespace zubgame::debug

using zubgame::debug::DebugController;
