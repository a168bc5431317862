#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/UnitCategory.h"

/// A soldier type's statistics at one level: a row of "soldiersvalue".
struct UnitConf {
    int hp = 0;
    int attack = 0;
    float speed = 0;
    float attackSpeed = 0;  ///< Seconds between attacks.
    float attackRange = 0;
    float damageRange = 0;
    int coinNum = 0;         ///< Coins of one drop on the board.
    float intervalTime = 0;  ///< Seconds between drops.
    int averageCoinNum = 0;
};

/// The statistics of one soldier type, by level.
class UnitData {
public:
    /// Throws a ContentError when the table is missing or malformed.
    static engine::OrderedMap<UnitCategory, UnitData> LoadTable();

    /// Null when there is no such row.
    const UnitConf* GetByLevel(int level) const { return levels_.Find(level); }
    void Set(int level, const UnitConf& conf) { levels_[level] = conf; }

private:
    engine::OrderedMap<int, UnitConf> levels_;
};
