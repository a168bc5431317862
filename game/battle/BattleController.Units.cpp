// The battle's lists of units, the searches over them, and what happens when one dies.

#include "game/battle/BattleController.h"
#include "engine/core/Saturate.h"
#include "game/battle/effects/Markers.h"
#include "game/battle/spatial/QuadTree.h"
#include "game/battle/squads/SquadController.h"
#include "game/battle/units/Entity.h"
#include "game/battle/units/EntityHitPoint.h"
#include "game/battle/units/EntityPayload.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"

namespace zubdemo::vorn {
namespace {

using zublib::quadtree::QuadBounds;

/// The side of the square in which a unit looks for a target.
constexpr float kSight = 200;
// Counted in battle time, as the sum of the frames' `dt`; until then the body stays in `entities`.
constexpr float kSecondsUntilGrave = 2.4f;
constexpr int kDoubleCoins = 2;

}  // namespace

// Ids start at 1, because the counter rises before it is read. `isEnemy` has to be settled before
// this call, since it decides which side's list takes the unit.
void BattleController::AddEntity(Entity* entity) {
    if (!entity) return;
    entity->battleController = this;
    entity->entityId = ++unitId_;
    entities.AddOnce(entity);
    (entity->isEnemy ? enemies : players).AddOnce(entity);
}

void BattleController::RemoveEntity(Entity* entity) {
    for (EntityList* list : {&entities, &enemies, &players}) list->Remove(entity);
}

// A linear search that also finds the dead who still wait for their graves.
Entity* BattleController::FindEntity(int id) const {
    for (Entity* entity : entities)
        if (entity->entityId == id) return entity;
    return nullptr;
}

// Living units share one holder from here on, which is what makes the local positions in
// GetAttackTarget comparable. Keep::World leaves the unit where it stands.
void BattleController::Enlist(Entity* entity) {
    entity->Owner()->SetParent(trfUnitParent, Keep::World);
    AddEntity(entity);
}

// The tree takes ownership of the payload, and must exist by now. The unit can already be found by
// others when its own JoinBattle runs.
void BattleController::Deploy(Entity* entity) {
    unitTree->Insert(std::make_unique<EntityPayload>(entity));
    entity->JoinBattle();
}

void BattleController::EntityJoinBattle(Entity* entity) {
    Enlist(entity);
    Deploy(entity);
}

// Only the square around the unit is searched, 100 to each side, so an opponent farther off gives
// null even while the battle has one. Squared distances are compared, and of two equally near
// units the first one visited is kept.
Entity* BattleController::GetAttackTarget(const Entity* entity) const {
    const Vec3 position = entity->Owner()->LocalPosition();
    Entity* nearest = nullptr;
    float nearestSq = LARGE_NUM;
    unitTree->ForEach(QuadBounds::Around(position, kSight), [&](const auto* payload) {
        Entity& other = *payload->data;
        if (other.isEnemy == entity->isEnemy || !other.alive) return;
        const float distanceSq = LengthSquared(other.Owner()->LocalPosition() - position);
        if (distanceSq >= nearestSq) return;
        nearest = &other;
        nearestSq = distanceSq;
    });
    return nearest;
}

// `tmpList` works as a stack shared by nested walks. If an outer walk holds entries 0 to 2, a walk
// started by its callback appends from 3 on and cuts the list back to 3, so the outer one finds
// its entries unchanged. The loop goes by index because such appending may move the list's
// storage.
void BattleController::TraverseEntity(QuadBounds rect, GameUtils::OnEntityFound callback) {
    if (!unitTree) return;
    const std::size_t first = tmpList.size();
    // Everything is gathered before the first callback, because a callback that kills a unit
    // removes it from the tree.
    unitTree->ForEach(rect, [this](const auto* payload) { tmpList.push_back(payload->data); });
    const std::size_t end = tmpList.size();
    for (std::size_t i = first; i < end; ++i) {
        Entity* unit = tmpList[i];
        // Checked again for each unit, since an earlier callback may have killed it. A callback
        // that returns false ends the walk.
        if (unit && unit->alive && !callback(unit)) break;
    }
    tmpList.resize(first);
}

void BattleController::TraverseAllEntity(QuadBounds rect, GameUtils::FoundOneEntity callback) {
    TraverseEntity(rect, [&](Entity* unit) {
        callback(unit);
        return true;
    });
}

void BattleController::TraverseEnemyInCircle(Vec3 center, float radius, bool isEnemy,
                                             GameUtils::OnEntityFound callback) {
    TraverseEntity(QuadBounds::Around(center, 2 * radius), [&](Entity* unit) {
        if (unit->isEnemy == isEnemy) return true;
        const float reach = radius + unit->hitPoint->radius;
        // The sphere is widened by the unit's own hit radius: 3 and 0.5 give a limit of 12.25 for
        // the squared distance. A unit beyond it yields true, which only skips it; the callback
        // alone can end the walk.
        return LengthSquared(unit->hitPoint->Position() - center) > reach * reach || callback(unit);
    });
}

// The dead unit leaves the tree and its side's list first, so that no search finds it, but stays
// in `entities` for UpdateDeadPool. The check for the battle's end comes last, when the side lists
// are up to date and the units and squads have been told.
void BattleController::OnEntityKilled(Entity* entity) {
    if (!entity) return;
    unitTree->Remove(entity);
    if (entity->isEnemy && !isSpecial && GameData::Instance()->EnemyDropCoins) DropCoins(*entity);
    (entity->isEnemy ? enemies : players).Remove(entity);
    for (Entity* other : entities)
        if (other->alive) other->OnEntityKilled(entity);
    squadController->OnEntityKilled(entity);
    CheckBattleEnd();
}

void BattleController::DropCoins(const Entity& enemy) {
    const EnemyTypeModel* tile = MapTypeModel::GetDataById(static_cast<int>(enemy.unitCat));
    // A kind without a row in the table drops no coins and sends no achievement message either.
    if (!tile) return;
    goldDropMultiple = PlayerData::Instance()->GetDoubleCoinRunning() ? kDoubleCoins : 1;
    const int gold = tile->gold;
    PlayGoldDrop(enemy.Owner()->Position(), SaturatingMul(gold, goldDropMultiple),
                 [this, gold] { GameData::Instance()->SetGold(SaturatingMul(gold, goldDropMultiple)); });
    AchievementMsg::Send(AchievementKeys::COND_KILL, AchievementKeys::COND_TARGET_MONSTER);
}

void BattleController::UpdateDeadPool() {
    // The index moves on only past an entry that stays; after a removal another entry has taken
    // its place. With frames of 0.5 seconds and a `tol` starting at 0, the fifth frame reaches 2.5
    // and brings the grave.
    for (int i = 0; i < deathPool.Count();) {
        zubg_brannock::Death& death = deathPool[i];
        death.tol += dt;
        if (death.tol < kSecondsUntilGrave) {
            ++i;
            continue;
        }
        entities.Remove(death.entity);
        // The grave takes its position from the body, so it is made before the body is destroyed.
        // `death` refers into the pool, so its entry goes last.
        CreateGrave(death.entity);
        death.entity->DestroyQuick();
        deathPool.RemoveAt(i);
    }
}

void BattleController::CreateGrave(const Entity* entity) {
    SceneObject* grave = GameData::Instance()->graveOrigin.Instantiate(entity->Owner()->Position(), {}, trfGraveParent);
    AddGrave(grave->RequireComponent<Grave>());
}

void BattleController::AddGrave(Grave* grave) {
    graves.AddOnce(grave);
}

void BattleController::RemoveGraves() {
    for (Grave* grave : graves)
        if (grave) grave->Owner()->Destroy();
    graves.Clear();
}

SceneObject* BattleController::CreatePowerupTrail(SceneObject* parent, bool isBody) const {
    if (isBody) return SoldierSuperEffect.Instantiate(parent);
    return (PlayerData::Instance()->IsDoubleAtSpeed() ? superPowerupTrail : powerupTrail).Instantiate(parent);
}

}  // namespace zubdemo::vorn
