/*
 * Moves a group of units by moving the object that is their parent. AddMember and RemoveMember
 * keep the member list and the scene hierarchy in step and raise formDirty. SetInitRush gives the
 * direction that OnFrame then applies, and the bounds and animation calls walk the member list,
 * passing over null entries.
 */
#include "game/battle/formations/Formation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/battle/units/EntityAnim.h"

namespace zubdemo::vorn {
namespace {

constexpr float kShortestDetection = 0.1f;
constexpr float kLongestDetection = 0.24f;

template <class Units>
Bounds BoundsAround(const Units& units) {
    std::optional<Bounds> box;
    for (const Entity* unit : units) {
        if (!unit || !unit->phyCollider) continue;
        const Bounds own = unit->phyCollider->WorldBounds();
        // The first collider starts the box. Starting from a default box instead would stretch the
        // result to the origin.
        if (!box) box = own;
        box->Include(own);
    }
    return box.value_or(Bounds{});
}

}  // namespace

REGISTER_COMPONENT(Formation);

void Formation::OnFrame() {
    detectTimer -= Time::Delta();
    if (detectTimer <= 0) detectTimer = Random::Range(kShortestDetection, kLongestDetection);
    // Steps by the battle's dt, not the frame's: at speed 2.4 a dt of 0.5 moves a unit-length
    // velocity 1.2 units. Without a battle the formation stands still.
    if (battleCtrl) trf->SetPosition(trf->Position() + velocity * battleCtrl->dt * speed);
}

void Formation::SetInitRush(float delay, Vec3 initVel) {
    velocity = Normalized(Flattened(initVel));
    state = State::InitRush;
    trf->SetRotation(LookRotation(velocity));
    Log::Info("InitVelocity: {0} {1}", isEnemy, ToString(velocity));
    // The delay changes the state alone; the velocity stays set, so the movement goes on.
    After(delay, [this] { state = State::Battle; });
}

void Formation::InitFrom(std::span<Entity* const> units) {
    if (units.empty()) return;
    trf->SetPosition(BoundsAround(units).Center());
    // Reaches only entities that are already in members, not the units passed in.
    PlayWalk();
}

void Formation::AddMember(Entity* entity) {
    if (!entity || std::find(members.begin(), members.end(), entity) != members.end()) return;
    members.push_back(entity);
    entity->Owner()->SetParent(trf);
    formDirty = true;
}

void Formation::RemoveMember(Entity* entity) {
    if (!entity || std::erase(members, entity) == 0) return;
    // Needs battleCtrl, whose unit parent takes the unit back. A null entity or one that is no
    // member has returned before this.
    entity->Owner()->SetParent(battleCtrl->trfUnitParent);
    formDirty = true;
}

Bounds Formation::GetBounds() const {
    return BoundsAround(members);
}

void Formation::PlayWalk() const {
    for (const Entity* member : members)
        if (member) member->anim->PlayWalk();
}

void Formation::PlayIdle() const {
    for (const Entity* member : members)
        if (member) member->anim->PlayIdle();
}

}  // namespace zubdemo::vorn
