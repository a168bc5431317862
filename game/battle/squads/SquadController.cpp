/*
 * Forms the two rush squads, ticks those with members and recycles the empty ones. A squad goes
 * from CreateSquad into `squads`, and from there into the pool once Tick finds it without members;
 * CreateSquad looks in the pool before it makes a new one.
 */
#include "game/battle/squads/SquadController.h"

#include "engine/scene/Scene.h"
#include "game/battle/BattleController.h"
#include "game/battle/squads/Squad.h"
#include "game/battle/units/Entity.h"

namespace zubg_brannock {

SquadController::SquadController(zubdemo::vorn::BattleController* battle) : battleController(battle) {}

void SquadController::InitRushSquads(Vec3 rushDirection_, int rushPowerLevel, float rushPower) {
    Squad* ours = FormSquad(battleController->players, false);
    Squad* theirs = FormSquad(battleController->enemies, true);
    // Both squads must be filled by now, because their positions come from their members. The
    // difference points from the enemy to the player.
    const Vec3 atPlayer = Normalized(Flattened(ours->trfSquad->LocalPosition() - theirs->trfSquad->LocalPosition()));
    theirs->StartRush(atPlayer, rushPowerLevel, rushPower);
    ours->StartRush(rushDirection_, rushPowerLevel, rushPower);
}

Squad* SquadController::FormSquad(const zubdemo::vorn::EntityList& units, bool isEnemy) {
    Squad* squad = CreateSquad();
    squad->isEnemy = isEnemy;
    for (zubdemo::vorn::Entity* unit : units) {
        unit->JoinSquad(squad);
        unit->rotateWithSquad = true;
    }
    return squad;
}

Squad* SquadController::CreateSquad() {
    Squad* squad = squadPool.Pop();
    if (squad)
        squad->Reset();
    else
        squad = Scene::Create("Squad", battleController->trfUnitParent)->AddComponent<Squad>();
    squad->squadController = this;
    // A reused squad gets a new number too.
    squad->sid = currSid++;
    squads.Add(squad);
    return squad;
}

void SquadController::Tick() {
    // The index moves on only past a squad that stays; after a removal another one may sit in the
    // same slot.
    for (int i = 0; i < squads.Count();) {
        if (squads[i]->alive) {
            squads[i++]->Tick();
        } else {
            squadPool.AddOnce(squads[i]);
            squads.RemoveAt(i);
        }
    }
}

void SquadController::OnEntityKilled(const zubdemo::vorn::Entity* entity) {
    for (Squad* squad : squads)
        if (squad->alive) squad->OnEntityKilled(entity);
}

// Squads waiting in the pool are not destroyed.
void SquadController::RemoveAll() {
    for (Squad* squad : squads) squad->Owner()->Destroy();
    squads.Clear();
}

}  // namespace zubg_brannock
