#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "tests/game/GameTest.h"
#include "tests/game/MessageLog.h"

namespace tests {

/// The game past its tutorial and without result screens, with ways to set up a battle by hand.
class BattleFixture : public GameTest {
protected:
    static constexpr bool kOurs = false;
    static constexpr bool kTheirs = true;
    static constexpr int kSturdy = 1'000'000;

    void BootBattle() {
        SkipGuides();
        Boot();
        battle_ = BattleController::Instance();
        GameData::Instance()->ShouldShowGameResult = false;
        events_.emplace(Msg::kGameEvt);
    }
    /// A field that is ready for a battle, with nobody on it.
    void BootEmptyField() {
        BootBattle();
        battle_->ClearBattleFields();
        battle_->battleFieldInited = true;
    }

    /// A soldier of level 1 who joins the battle when it starts.
    Entity* Add(std::string_view type, bool isEnemy, float x, float z) {
        const Template origin = EnemyMapController::GetModelObjectBySoldierType(type, 1);
        SceneObject* object = origin.Instantiate({x, 0, z}, {}, battle_->playerFormationGrid);
        auto* unit = object->RequireComponent<Entity>();
        unit->isEnemy = isEnemy;
        return unit;
    }
    /// Without the arrow, and so without bonuses.
    void Start() { battle_->StartBattle(kForward); }
    /// Call it after the start, which resets the statistics of the player's units.
    static void MakeDummy(Entity* unit) {
        unit->SetMaxHp(kSturdy);
        unit->movement.maxSpeed = 0;
        unit->attack.attackInterval = kSturdy;
    }
    static int DamageTaken(const Entity* unit) { return unit->health.maxHp - unit->health.hp; }

    template <class Condition>
    bool AdvanceUntil(double seconds, Condition condition) {
        for (const double end = Time::RealNow() + seconds; !condition(); Step())
            if (Time::RealNow() > end) return false;
        return true;
    }
    int Heard(const char* event) const {
        return static_cast<int>(std::ranges::count(events_->Data<std::string>(), event));
    }
    /// Closes the result screen, as it were.
    void NextField() {
        battle_->OnDrawCallBack();
        Advance(0.6);
    }

    Ref<BattleController> battle_;
    std::optional<MessageLog> events_;
};

}  // namespace tests
