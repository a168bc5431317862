#pragma once

#include "game/battle/GameUtils.h"

namespace zubg_brannock {

class SquadController;

/// Units that move as one block, each at a fixed offset from the squad's position. It rushes straight ahead for a
/// while, and then steers for its members' targets.
class Squad : public Component {
public:
    using Entity = zubdemo::vorn::Entity;

    /// Keeps the members.
    void Reset();
    /// For Entity::JoinSquad and LeaveSquad. The members stay where they are; the squad moves to their centre.
    void AddMember(Entity* entity);
    void RemoveMember(Entity* entity);
    bool HasMember(Entity* entity) const;
    void CenterOn(const zubdemo::vorn::EntityList& units);

    /// The better the arrow's stop (0 is perfect), the harder the player's squad rushes.
    void StartRush(Vec3 direction, int rushPowerLevel, float rushPower);
    void StopRush();
    void Tick();
    void OnEntityKilled(const Entity* entity);
    /// These two return null when there is none.
    Entity* SelectMemberTarget() const;
    Entity* SelectOneEnemy() const;

    /// Outlives its squads.
    SquadController* squadController = nullptr;
    Ref<SceneObject> trfSquad;
    int sid = 0;
    bool isEnemy = false;
    zubdemo::vorn::EntityList members;
    /// It has members.
    bool alive = false;
    bool isRushing = false;
    Vec3 velocity, acceleration;
    float maxSpeed = 0;

    // Nothing uses these yet.
    void Dismiss() {}
    Vec3 localPosition;

private:
    void OnAttached() override;
    void Recenter();
    void ChooseDestination();
    void Advance(float dt);

    float maxAcceleration = 0;
    Vec3 rushDirection;
    Quat rushQuat;
    /// Seconds left.
    float rushDuration = 0;
    Ref<Entity> target;
    bool hasTarget = false;
    Vec3 destination;
    bool hasDestination = false;
};

}  // namespace zubg_brannock
