/*
 * Builds the soldiers' statistics from their table, grouped by type and then by level; a repeated
 * pair of type and level keeps the later row.
 */
#include "game/foundation/tables/UnitData.h"

#include "game/foundation/GameData.h"
#include "game/foundation/tables/TableSource.h"

OrderedMap<UnitCategory, UnitData> UnitData::LoadTable() {
    OrderedMap<UnitCategory, UnitData> table;
    for (const SheetRow& row : TableSource::kSoldiersValue.Read().data) {
        const UnitCategory* category = GameData::NAME_TO_UNIT_CATEGORY.Find(row.Get<std::string>(0));
        // Must not return, since category is dereferenced below.
        if (!category) row.Fail(0, "expected a soldier type");
        UnitConf conf;
        // Filled by position, from hp in column 2 to averageCoinNum in column 10, so the arguments
        // must follow the table's column order.
        row.Read(2, conf.hp, conf.attack, conf.speed, conf.attackSpeed, conf.attackRange, conf.damageRange,
                 conf.coinNum, conf.intervalTime, conf.averageCoinNum);
        table[*category].Set(row.Get<int>(1), conf);
    }
    return table;
}
