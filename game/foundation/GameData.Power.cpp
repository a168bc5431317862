/*
 * Rates units, pieces and the player's army as one number and gives the power recommended for a
 * stage. GetUnitAttrs takes statistics from the tables, while EntityPower can read the live values
 * of a unit. CountPower also writes: it sets each soldier's bonuses before it reads that unit's
 * power. Sums saturate, so a very strong army stops at the largest int.
 */
#include "game/foundation/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/board/SoldierDrag.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace zubdemo::vorn {
namespace {

/// Past the end of the table, its records repeat from this one on.
constexpr int kFirstRepeatedPower = 159;

/// A cycle beyond the table takes its last row.
double PowerFactor(const ReadTablesManager& tables, int cycle) {
    if (const MapCycleData* row = tables.GetMapCycleData(cycle)) return row->powerValue;
    return tables.mapCycleDatas.empty() ? 1 : tables.mapCycleDatas.back().powerValue;
}

}  // namespace

const UnitConf* GameData::GetUnitConf(UnitCategory unitCat, int level) const {
    const UnitData* levels = unitConfig.Find(unitCat);
    return levels ? levels->GetByLevel(level) : nullptr;
}

UnitAttrs GameData::GetUnitAttrs(UnitCategory unitCat, int level, bool isGeneral) const {
    const auto attrs = [](const auto& row, float damageRange) {
        // The order must match the ATTR_ codes of BuffUtil, since ApplyBuff and ApplyDebuff read
        // the array by code.
        return UnitAttrs{static_cast<float>(row.hp),
                         static_cast<float>(row.attack),
                         row.attackSpeed,
                         row.attackRange,
                         row.speed,
                         damageRange};
    };
    if (isGeneral) {
        if (const GeneralLevelModel* row = ReadTablesManager::Instance()->GetGeneralData(level)) return attrs(*row, 0);
    } else if (const UnitConf* row = GetUnitConf(unitCat, level)) {
        return attrs(*row, row->damageRange);
    }
    Log::Error("The tables have no {0} of level {1}.", isGeneral ? "general" : UnitCategoryName(unitCat), level);
    return {};
}

int GameData::EntityPower(int hp, int damage, float interval, float speed) {
    // A shorter interval scores higher: 1 gives a pace of 1, and 0.5 gives 2. With 100 hp, 10
    // damage, interval 0.5 and speed 3, the power is 500 + 500 + 20 + 3 = 1023.
    const float pace = (1 - interval) * 2 + 1;
    return SaturatingCast<int>(speed + (static_cast<float>(hp) * 5 + static_cast<float>(damage) * 50 + pace * 10));
}

int GameData::EntityPower(const Entity& unit) {
    return EntityPower(unit.health.maxHp, unit.attack.damage, unit.attack.attackInterval, unit.movement.maxSpeed);
}

int GameData::EntityPower(const SoldierDrag* soldier) {
    int power = 0;
    for (const Entity* unit : soldier->Owner()->GetComponentsInChildren<Entity>())
        power = SaturatingAdd(power, EntityPower(*unit));
    return power;
}

int GameData::CountPower() const {
    int power = 0;
    for (Entity* unit : BattleController::Instance()->playerFormationGrid->GetComponentsInChildren<Entity>()) {
        if (!unit->isGeneral) {
            // Starts from zero for each unit, since AddItems adds to what the slots hold. The
            // general gets no bonuses here but still counts towards the sum.
            zubg_brannock::Buffs bonuses{};
            for (const bool altar : {false, true})
                zubg_brannock::BuffUtil::AddItems(bonuses,
                                                  PlayerData::Instance()->GetUnitShopBuff(unit->unitCat, altar));
            unit->SetTotalBuffs(bonuses);
        }
        power = SaturatingAdd(power, EntityPower(*unit));
    }
    return power;
}

int GameData::GetCurrentLevelPower() const {
    const ReadTablesManager& tables = *ReadTablesManager::Instance();
    const std::vector<LevelPowerData>& powers = tables.levelPowerDatas;
    const int count = static_cast<int>(powers.size());
    const int stage = PlayerData::Instance()->CurrUnlockGK();
    if (stage < count) {
        // Inside the table a stage is found by its id, and one without a record gives 0.
        const auto record = std::ranges::find(powers, stage, &LevelPowerData::id);
        return record == powers.end() ? 0 : record->value;
    }

    const int period = count - kFirstRepeatedPower;
    // A table too short to repeat gives its last value. Without this check the division below
    // could be by zero.
    if (period <= 0) return powers.empty() ? 0 : powers.back().value;
    const int beyond = stage - kFirstRepeatedPower;
    // With 200 records the last 41 repeat: stage 215 lies 56 beyond 159, so it takes the record at
    // 56 % 41 + 159 = 174 and the factor of cycle 56 / 41 + 1 = 2.
    const int repeated = powers[beyond % period + kFirstRepeatedPower].value;
    return SaturatingCast<int>(std::ceil(PowerFactor(tables, beyond / period + 1) * repeated));
}

}  // namespace zubdemo::vorn
