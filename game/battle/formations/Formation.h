#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/EngineTypes.h"

namespace zubdemo::vorn {

class BattleController;
class Entity;

/// Units that move as the children of one object, for demonstrations. The game itself uses squads.
class Formation : public Component {
public:
    enum class Shape { Line, Misc };
    enum class State { InitRush, Battle };

    /// Heads that way, and leaves the state InitRush after the delay.
    void SetInitRush(float delay, Vec3 initVel);
    /// Moves to the middle of these units, without making them members.
    void InitFrom(std::span<Entity* const> units);
    void AddMember(Entity* entity);
    void RemoveMember(Entity* entity);
    /// Around the members' colliders; an empty box at the origin without members.
    Bounds GetBounds() const;
    void PlayWalk() const;
    void PlayIdle() const;

    std::vector<Ref<Entity>> members;
    Ref<SceneObject> trf;
    Ref<BattleController> battleCtrl;
    bool isEnemy = false;
    int formId = 0;
    State state = State::Battle;
    /// The members have changed.
    bool formDirty = false;
    /// A direction; `speed` gives its pace.
    Vec3 velocity;
    float speed = 2.4f;

    // Nothing uses these yet.
    void Dismiss() {}
    void MoveHalt() {}
    Shape shape = Shape::Misc;
    Ref<Formation> targetFormation;
    bool hasTargetFormation = false;
    Ref<Entity> targetEntity;
    bool hasTargetEntity = false;

private:
    void OnCreated() override { trf = Owner(); }
    void OnFrame() override;

    float detectTimer = 0;
};

}  // namespace zubdemo::vorn
