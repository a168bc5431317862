/*
 * Answers lookups on the loaded tables by searching or indexing their row vectors, which nothing
 * here changes. Small shared helpers find a row by one column's value, copy the rows that pass a
 * test, or index with the position clamped to the table. A returned pointer points into the vector
 * itself, so it holds only until that vector is refilled or resized, while the list lookups hand
 * out copies. Where a level picks a row by position, the rows must lie in level order from 1
 * without gaps.
 */
#include "game/foundation/tables/ReadTablesManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "game/foundation/DataConfiger.h"

REGISTER_COMPONENT(ReadTablesManager);

namespace {

constexpr char kTopReached[] = "已达到最大值MAX";

// The column is given as a member pointer; when several rows share the value, the earliest one
// wins.
template <class Row>
const Row* First(const std::vector<Row>& rows, int Row::*field, int value) {
    const auto row = std::ranges::find(rows, value, field);
    return row == rows.end() ? nullptr : &*row;
}

template <class Row, class Test>
std::vector<Row> Where(const std::vector<Row>& rows, Test test) {
    std::vector<Row> found;
    std::ranges::copy_if(rows, std::back_inserter(found), test);
    return found;
}

/// Null for an empty table only.
template <class Row>
const Row* Nearest(const std::vector<Row>& rows, int index) {
    // The emptiness test must come first: std::clamp needs a lower bound that does not exceed the
    // upper one, and an empty table would give 0 and -1.
    return rows.empty() ? nullptr : &rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

}  // namespace

const GridOpenData* ReadTablesManager::GetGridOpenDataByOrder(int& ismax, int lattice) const {
    ismax = lattice >= std::ssize(GridOpenDataDic) ? 1 : -1;
    // With 20 rows and 20 open cells this takes index 19, the last row; 25 open cells are clamped
    // to the same row.
    if (ismax == 1) return Nearest(GridOpenDataDic, lattice - 1);
    // The first match in table order wins, so the rows must be sorted by order for this to be the
    // next cell.
    for (const GridOpenData& cell : GridOpenDataDic)
        if (cell.order > lattice && cell.defaultopen != 0) return &cell;
    Log::Info("格子开启规则表gridopen 查询数据id值为{0}不存在", lattice);
    return nullptr;
}

std::vector<SoldierUnlockData> ReadTablesManager::GetUnlockByTheLevel(int GK) const {
    return Where(SoldierUnlockDataDic, [GK](const auto& row) { return row.level == GK && row.level != 1; });
}

std::vector<SoldierUnlockData> ReadTablesManager::GetAllUnlockByTheLevel(int GK) const {
    return Where(SoldierUnlockDataDic,
                 [GK](const auto& row) { return row.level <= GK && row.type != SoldierType::kCommander; });
}

const GeneralLevelModel* ReadTablesManager::GetGeneralData(int level) const {
    if (level > std::ssize(GeneralLevelModelList)) return nullptr;
    return First(GeneralLevelModelList, &GeneralLevelModel::level, level);
}

const GeneralLevelModel* ReadTablesManager::GetNextGeneralData(int level) const {
    // The level itself serves as the index of the following row: of 10 rows, level 3 gives index
    // 3, the fourth row, and level 10 is clamped to index 9.
    return Nearest(GeneralLevelModelList, level);
}

const GeneralLevelModel* ReadTablesManager::GetCurrGeneralData(int level) const {
    level = std::max(level, 1);
    // Strictly less, so that the top level falls through to null: of 10 rows, level 9 gives index
    // 8 and level 10 gives none.
    if (level < std::ssize(GeneralLevelModelList)) return &GeneralLevelModelList[level - 1];
    Log::Info(kTopReached);
    return nullptr;
}

bool ReadTablesManager::GeneralLevelMax(int level) const {
    return level == std::ssize(GeneralLevelModelList);
}

const CardCostModel* ReadTablesManager::GetNextCardData(int& ismax, int level) const {
    level = std::max(level, 1);
    // ismax is written only in this branch, so the caller must set it beforehand, as CardPrice
    // does.
    if (level >= std::ssize(CardCostModelList)) {
        ismax = 1;
        Log::Info(kTopReached);
    }
    return Nearest(CardCostModelList, level - 1);
}

int ReadTablesManager::CardPrice(int level) const {
    int isMax = -1;
    const CardCostModel* row = GetNextCardData(isMax, level);
    return row ? row->coinNum : 0;
}

std::vector<ShopData> ReadTablesManager::GetShopDataListByShopType(int type) const {
    return Where(ShopDataList, [type](const ShopData& row) { return row.goodsType == type; });
}

const ShopData* ReadTablesManager::GetShopDataById(int id) const {
    return First(ShopDataList, &ShopData::id, id);
}

const MapCycleData* ReadTablesManager::GetMapCycleData(int id) const {
    return First(mapCycleDatas, &MapCycleData::id, id);
}

int ReadTablesManager::GetTurnTableIntByLevel(int level) const {
    // A row with value 0 and a missing row give the caller the same answer; only the missing row
    // is logged.
    if (const TurnTableRandom* row = First(turnTableRandoms, &TurnTableRandom::level, level)) return row->value;
    Log::Info("查找转盘数据不存在 将转为真随机 关卡号 {0}", level);
    return 0;
}
