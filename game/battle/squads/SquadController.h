#pragma once

#include "game/battle/GameUtils.h"

namespace zubdemo::vorn {
class BattleController;
}

namespace zubg_brannock {

class Squad;

/// The battle's squads. There are none unless the setting `enableSquadRushTest` is on.
class SquadController {
public:
    explicit SquadController(zubdemo::vorn::BattleController* battle);

    /// Makes one squad of each side. The player's rushes the given way, the enemy's straight at the player's.
    void InitRushSquads(Vec3 rushDirection_, int rushPowerLevel, float rushPower);
    Squad* CreateSquad();
    /// Moves the squads, and puts the empty ones into the pool.
    void Tick();
    void OnEntityKilled(const zubdemo::vorn::Entity* entity);
    void RemoveAll();

    Ref<zubdemo::vorn::BattleController> battleController;
    FastArray<Ref<Squad>> squads;

private:
    Squad* FormSquad(const zubdemo::vorn::EntityList& units, bool isEnemy);

    FastArray<Ref<Squad>> squadPool;
    int currSid = 0;
};

}  // namespace zubg_brannock
