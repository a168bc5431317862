/*
 * Fills the game's tables at start-up. A Read overload for each record type ties its fields to
 * column numbers, and generic readers clear a list and run the fitting overload on each data row.
 * The jade tables take a longer way, since they also hold a row of interval values and are stored
 * both by id and by group. The board's size has to be set before the tables are read, because the
 * cells of the board are checked against it.
 */
#include "game/foundation/tables/ReadTablesManager.h"
#include "engine/core/Log.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/DataHelper.h"
#include "game/foundation/tables/TableSource.h"
#include "game/screens/UIUtil.h"

namespace {

// The columns of each table.

void Read(const SheetRow& row, GridOpenData& cell) {
    // Each call takes consecutive columns from the one given. Column 3 is left out here because it
    // holds a pair, which is checked below.
    row.Read(0, cell.id, cell.defaultopen, cell.order);
    row.Read(4, cell.coinType, cell.cost);
    const ReadTablesManager& tables = *ReadTablesManager::Instance();
    const auto place = row.Get<std::vector<int>>(3);
    // The number of values is tested first, so that place[0] and place[1] exist when they are
    // compared.
    if (place.size() != 2 || place[0] < 1 || place[0] > tables.LatticeHeight || place[1] < 1 ||
        place[1] > tables.LatticeWidth)
        row.Fail(3, "expected a row and a column of the board, both from 1");
    // Numbers the cells from 1, row by row: on a board 5 wide, row 2 and column 3 give 3 + 5 * (2
    // - 1) = 8.
    cell.index = place[1] + tables.LatticeWidth * (place[0] - 1);
}

void Read(const SheetRow& row, SoldierUnlockData& unlock) {
    row.Read(0, unlock.id, unlock.type, unlock.level);
    // The name is not a column of the table; it is looked up from the type, which must have been
    // read by then.
    unlock.name = UIUtil::getSoldierNameByType(unlock.type);
}

void Read(const SheetRow& row, GeneralLevelModel& general) {
    row.Read(0, general.level, general.hp, general.attack, general.speed, general.attackSpeed, general.attackRange,
             general.coinType, general.coinNum);
}

void Read(const SheetRow& row, CardCostModel& card) {
    row.Read(0, card.time, card.coinType, card.coinNum, card.cardLevel);
}

void Read(const SheetRow& row, ShopBuffData& task) {
    row.Read(0, task.id, task.order, task.num, task.type, task.attributetype, task.reduce, task.percentage);
}

void Read(const SheetRow& row, ShopData& goods) {
    row.Read(0, goods.id, goods.name, goods.goodsType, goods.goodsInfo, goods.value1, goods.value2, goods.value3,
             goods.value4, goods.value5, goods.coinType, goods.price);
}

void Read(const SheetRow& row, AchievementData& goal) {
    // The columns have gaps: column 5 is passed over, the target starts at 6 and the progress
    // fields at 10. A column added to the table shifts these numbers.
    row.Read(0, goal.name, goal.visualOrder, goal.id, goal.desc_fmt, goal.cond);
    row.Read(6, goal.target);
    row.Read(10, goal.progress, goal.progressGrow, goal.maxPhase, goal.goldAward);
}

void Read(const SheetRow& row, MapCycleData& cycle) {
    row.Read(0, cycle.id, cycle.hpBuff, cycle.atBuff, cycle.powerValue);
}

void Read(const SheetRow& row, TurnTableRandom& spin) {
    row.Read(0, spin.level, spin.value);
}

void Read(const SheetRow& row, SpacialMapData& map) {
    row.Read(0, map.id, map.type, map.mapId, map.bossId, map.bossSpawn, map.soldierSpawn, map.spawnInterval,
             map.spawnTimes, map.randomSoldier, map.soldierLevel, map.soldierNum, map.advicePower, map.rewardType,
             map.rewardNum, map.BossName, map.BossDes);
}

void Read(const SheetRow& row, SpacialBossData& boss) {
    row.Read(0, boss.bossId, boss.at);
    // Read as a whole number and then converted. A float holds whole numbers exactly only up to
    // 16777216; beyond that, hp may be rounded.
    boss.hp = static_cast<float>(row.Get<int>(2));
    row.Read(3, boss.speed, boss.atspeed, boss.skillid, boss.atrange, boss.model, boss.scale, boss.attScope);
}

void Read(const SheetRow& row, BossSkillData& skill) {
    row.Read(0, skill.skillid, skill.cd, skill.skillRange, skill.type, skill.buffnum, skill.damagenum, skill.fly,
             skill.repel, skill.casttime);
}

void Read(const SheetRow& row, Air_DropAwardModel& award) {
    row.Read(0, award.id, award.titleName, award.strInfo, award.weight, award.awardType, award.awardItem_1,
             award.awardItem_2, award.awardItem_3, award.isShowAd);
}

void Read(const SheetRow& row, ReadTablesManager::Jade_SoldierModel& offer) {
    row.Read(0, offer.id, offer.group, offer.weight, offer.type, offer.level, offer.price);
}

void Read(const SheetRow& row, ReadTablesManager::Jade_PropertyModel& offer) {
    row.Read(0, offer.id, offer.group, offer.weight, offer.soldier, offer.gain_type, offer.gain_num, offer.price);
}

void Read(const SheetRow& row, SoldierSellData& sale) {
    row.Read(0, sale.id, sale.type, sale.level, sale.price);
}

void Read(const SheetRow& row, LevelPowerData& power) {
    row.Read(0, power.id, power.value);
}

// The readers.

template <class Record>
void ReadRows(const std::vector<SheetRow>& rows, std::vector<Record>& records) {
    // Makes a second load replace the records instead of adding to them.
    records.clear();
    // The record is created in the list and filled in place. An overload for a new record type
    // must stand above this template, or the call will not find it.
    for (const SheetRow& row : rows) Read(row, records.emplace_back());
}

template <class Record>
void ReadTable(const TableSource& table, std::vector<Record>& records) {
    ReadRows(table.Read().data, records);
    // An empty table is no exception here, only a log line, and only for tables with the line
    // reader.
    if (table.reader == TableSource::Reader::kLines && records.empty()) Log::Info("读取数据{0}表错误", table.Name());
}

template <class Offer>
void ReadJadeTable(const TableSource& table, std::string_view groupsName, std::vector<int>& interval,
                   OrderedMap<int, Offer>& offers, ReadTablesManager::JadeGroups<Offer>& groups) {
    const Spreadsheet sheet = DataHelper::RequireSheet(table.path);
    const SheetRow& bounds = sheet.Row(ReadTablesManager::kJadeIntervalRow);
    interval.clear();
    // The row's first cell says how many values follow: "3,10,20,30" gives 10, 20 and 30. Cells
    // after those are ignored.
    for (int column = 1; column <= bounds.Get<int>(0); ++column) interval.push_back(bounds.Get<int>(column));

    offers.clear();
    groups.clear();
    for (const SheetRow& row : sheet.RowsFrom(table.headerRows)) {
        Offer offer;
        Read(row, offer);
        // Ids must be unique across the whole table, not just within a group. If id 7 stands in
        // group 1 and again in group 2, the first row stays and the second is logged and left out
        // of both maps.
        if (offers.Contains(offer.id))
            Log::Error("{2} data.group={0}  already have the key => id:{1} ", offer.group, offer.id, groupsName);
        else
            groups[offer.group][offer.id] = offers[offer.id] = offer;
    }
}

}  // namespace

void ReadTablesManager::MyAwake() {
    // Both sizes must be set before kGridOpen is read: its Read overload checks each place against
    // them and uses the width to number the cells. It reaches them through Instance(), which
    // therefore has to yield this object already.
    LatticeWidth = GameData::Instance()->SoldierLatticeWidth;
    LatticeHeight = GameData::Instance()->SoldierLatticeHeight;
    readTypeJson();
    readLevelJson();
    ReadTable(TableSource::kGridOpen, GridOpenDataDic);
    ReadTable(TableSource::kSoldiersOpen, SoldierUnlockDataDic);
    ReadTable(TableSource::kCommander, GeneralLevelModelList);
    ReadTable(TableSource::kCardValue, CardCostModelList);
    ReadTable(TableSource::kAttribute, ShopBuffDataList);
    ReadTable(TableSource::kShop, ShopDataList);
    ReadTable(TableSource::kAchievements, AchievementDataList);
    ReadTable(TableSource::kCycle, mapCycleDatas);
    ReadTable(TableSource::kMultiple, turnTableRandoms);
    ReadTable(TableSource::kSpacialMap, spacialMapDatas);
    ReadTable(TableSource::kBoss, spacialBossDatas);
    ReadTable(TableSource::kBossSkill, bossSkillDatas);
    ReadTable(TableSource::kBox, air_DropAwardDatas);
    // The group name serves only the message about a repeated id.
    ReadJadeTable(TableSource::kJadeSoldiers, "Jade_SoldierGroup", Jade_Soldier_Interval, Jade_SoldierDic,
                  soldierGroups_);
    ReadJadeTable(TableSource::kJadeProperties, "Jade_PropertyGroup", Jade_Property_Interval, Jade_PropertyDic,
                  propertyGroups_);
    ReadTable(TableSource::kSoldierSell, soldierSellDatas);
    ReadTable(TableSource::kLevelPower, levelPowerDatas);
    // Puts a default record in front, so the table's first row is at index 1 and n rows make n + 1
    // entries. This has to follow the load, which clears the list.
    levelPowerDatas.insert(levelPowerDatas.begin(), LevelPowerData{});
}

std::string ReadTablesManager::AB(std::string_view str) {
    // Only these two names are mapped; any other comes back unchanged.
    if (str == "maps") return "b_maps";
    if (str == "tables") return "b_tables";
    return std::string(str);
}

// Describes the file by a temporary TableSource, so that a file named at run time goes through the
// same reading code as the listed tables, and then copies the cells of each data row.
std::vector<std::vector<std::string>> ReadTablesManager::GetCSVArray2(std::string_view fileName) {
    std::vector<std::vector<std::string>> lines;
    for (const SheetRow& row :
         TableSource{std::string(fileName), TableSource::Reader::kLines, kHeaderRows, {}}.Read().data)
        lines.push_back(row.Cells());
    return lines;
}

std::vector<std::string> ReadTablesManager::GetListByStr(std::string_view str) {
    // Empty text gives an empty list; "3,5" gives "3" and "5", still as text.
    return str.empty() ? std::vector<std::string>{} : Split(str, ',');
}
