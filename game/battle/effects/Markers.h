#pragma once

#include "game/EngineTypes.h"

// Components of the battle's objects that carry no rules.

/// Marks an effect that is meant to last a set time.
class PEDestoryTimed : public Component {};

namespace zubdemo::vorn {

class Grave : public Component {};

/// An object that is shown at once, without an animation of its own.
class Flash : public Component {
public:
    void Describe(Fields& fields) override;

    // Nothing uses these yet.
    void FlashShow();
    float waitTime = 0;

private:
    void OnCreated() override;
};

/// Room for a copy of a unit's values, for an inspector to show. Nothing fills it yet.
class EntityInspector : public Component {
public:
    int level = 0, maxHp = 0, attack = 0, pathStatus = 0;
    float maxSpeed = 0, attackInterval = 0;
    bool hasTarget = false, targetInRange = false, moving = false, hasPath = false, pathPending = false;
    Vec3 velocity, acceleration, destination;
};

}  // namespace zubdemo::vorn
