/*
 * Declares the designers' tables as constants and turns any of them into a row of column names
 * plus data rows. Read picks the reader that the declaration names, works out from the header's
 * height where the names lie, and cuts the header off, so callers see the same shape whichever
 * reader was used. The constants are built during static initialization, so the initializer of a
 * static object in another source file must not rely on their contents. The column numbers in a
 * key count from 0, while amounts go by column name and must match the names in the table.
 */
#include "game/foundation/tables/TableSource.h"

#include "engine/core/Format.h"
#include "game/foundation/tables/CSVSerializer.h"
#include "game/foundation/tables/DataHelper.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace {

using engine::SheetRow;
using Reader = TableSource::Reader;
using Tables = ReadTablesManager;

/// The unit statistics and the record reader's table have only their columns' names above the data.
constexpr int kNamesOnly = 1;

// For the tables under the folder that AB gives; the jade tables and AdUpgrade spell out their own
// path instead.
std::string InTables(std::string_view name) {
    return engine::Format("{0}/{1}", ReadTablesManager::AB("tables"), name);
}

/// A header of three rows or more ends with the columns' types, under their names.
int NamesRow(int headerRows) {
    // Counted from 0: a header of 3 rows has its names on row 1 and one of 5 rows on row 3, with
    // the types beneath. Headers of 2 rows and 1 row end with the names, on rows 1 and 0.
    return headerRows >= Tables::kHeaderRows ? headerRows - 2 : headerRows - 1;
}

}  // namespace

// Not amounts: ids, keys and orders; codes such as coinType; spacialMap's bossSpawn, places on the field that may lie
// either side of its middle; bossskill's repel, whose sign is the direction of the push.
const TableSource TableSource::kGridOpen{InTables("gridopen"), Reader::kSheet, Tables::kHeaderRows, {0}, {"cost"}};
// With the line reader no cell may hold a comma, not even a quoted one, since it would shift the
// columns after it.
const TableSource TableSource::kSoldiersOpen{
    InTables("soldiersopen"), Reader::kLines, Tables::kHeaderRows, {0}, {"level"}};
const TableSource TableSource::kCommander{InTables("commander"),
                                          Reader::kLines,
                                          Tables::kHeaderRows,
                                          {0},
                                          {"level", "hp", "attack", "speed", "attackSpeed", "attackRange", "coinNum"}};
const TableSource TableSource::kCardValue{
    InTables("cardvalue"), Reader::kLines, Tables::kHeaderRows, {0}, {"time", "coinNum", "cardLevel"}};
const TableSource TableSource::kAttribute{
    InTables("attribute"), Reader::kSheet, Tables::kHeaderRows, {0}, {"num", "percentage"}};
// value3 holds texts in ShopData and so is no amount; value4 is a list of numbers, so one cell may
// hold several amounts.
const TableSource TableSource::kShop{
    InTables("shop"), Reader::kSheet, Tables::kHeaderRows, {0}, {"value1", "value2", "value4", "value5", "price"}};
// The key is the third column; in AchievementData, too, id comes after name and visualOrder.
const TableSource TableSource::kAchievements{
    InTables("achievements"), Reader::kSheet, Tables::kHeaderRows, {2}, {"progress", "maxPhase", "goldAward"}};
const TableSource TableSource::kCycle{
    InTables("cycle"), Reader::kSheet, Tables::kHeaderRows, {0}, {"hpBuff", "atBuff", "powerValue"}};
const TableSource TableSource::kMultiple{
    InTables("multiple"), Reader::kSheet, Tables::kHeaderRows, {0}, {"level", "value"}};
// The short header has no row of types, so the names are its last row, just above the data.
const TableSource TableSource::kSpacialMap{
    InTables("spacialMap"),
    Reader::kSheet,
    Tables::kShortHeaderRows,
    {0},
    {"spawnInterval", "spawnTimes", "soldierLevel", "soldierNum", "advicePower", "rewardNum"}};
const TableSource TableSource::kBoss{InTables("boss"),
                                     Reader::kSheet,
                                     Tables::kShortHeaderRows,
                                     {0},
                                     {"at", "hp", "speed", "atspeed", "atrange", "scale", "attScope"}};
const TableSource TableSource::kBossSkill{InTables("bossskill"),
                                          Reader::kSheet,
                                          Tables::kShortHeaderRows,
                                          {0},
                                          {"cd", "skillRange", "buffnum", "damagenum", "casttime"}};
const TableSource TableSource::kBox{
    InTables("Box"), Reader::kSheet, Tables::kHeaderRows, {0}, {"weight", "awardItem_2", "awardItem_3"}};
// The tall header also carries the stages at which groups begin, so its names lie on row 3 and its
// data starts on row 5.
const TableSource TableSource::kJadeSoldiers{
    "tables/JadeSoldierTable", Reader::kSheet, Tables::kJadeHeaderRows, {0}, {"weight", "level", "price"}};
const TableSource TableSource::kJadeProperties{
    "tables/JadePropertyTable", Reader::kSheet, Tables::kJadeHeaderRows, {0}, {"weight", "gain_num", "price"}};
// The two columns form one key together, so a value may recur in either of them as long as the
// pair differs.
const TableSource TableSource::kSoldierSell{
    InTables("soldierSell"), Reader::kSheet, Tables::kHeaderRows, {1, 2}, {"level", "price"}};
const TableSource TableSource::kLevelPower{
    InTables("levelPower"), Reader::kSheet, Tables::kShortHeaderRows, {0}, {"value"}};
// A row is told by soldier type and level together, the same two columns under which
// UnitData::LoadTable files it.
const TableSource TableSource::kSoldiersValue{InTables("soldiersvalue"),
                                              Reader::kSheet,
                                              kNamesOnly,
                                              {0, 1},
                                              {"level", "hp", "attack", "speed", "attackSpeed", "attackRange",
                                               "damageRange", "coinNum", "intervalTime", "averageCoinNum"}};
const TableSource TableSource::kAdUpgrade{
    "tables/AdUpgrade", Reader::kRecords, kNamesOnly, {0}, {"level", "exp", "bonusRatio"}};

const std::vector<const TableSource*>& TableSource::All() {
    // A table declared above but not listed here is passed over by whoever walks this list. Only
    // addresses are stored, so building the list does not depend on the tables being initialized
    // already.
    static const std::vector<const TableSource*> all = {
        &kGridOpen,       &kSoldiersOpen, &kCommander,  &kCardValue,     &kAttribute, &kShop, &kAchievements,
        &kCycle,          &kMultiple,     &kSpacialMap, &kBoss,          &kBossSkill, &kBox,  &kJadeSoldiers,
        &kJadeProperties, &kSoldierSell,  &kLevelPower, &kSoldiersValue, &kAdUpgrade};
    return all;
}

std::string TableSource::Name() const {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string TableSource::File() const {
    return path + DataHelper::kTableExtension;
}

TableSource::Rows TableSource::Read() const {
    const int namesRow = NamesRow(headerRows);
    if (reader == Reader::kSheet) {
        const engine::Spreadsheet sheet = DataHelper::RequireSheet(path);
        // Too short to reach the names: the empty result leaves names unset, which tells this case
        // from a table that merely has no data.
        if (sheet.RowCount() <= namesRow) return {};
        return {sheet.Row(namesRow), sheet.RowsFrom(headerRows)};
    }
    // Both readers yield the header as ordinary lines, so the names and the data are cut out by
    // position below.
    const std::vector<SheetRow> lines =
        reader == Reader::kLines ? DataHelper::RequireLines(path)
                                 : zubgame::util::CSVSerializer::ParseCSV(
                                       DataHelper::RequireTextAsset(path, DataHelper::kTableExtension), ',', File());
    if (std::ssize(lines) <= namesRow) return {};
    // Keeps the iterator below from passing the end. With a header of 3 rows, 1 line gives
    // nothing, 2 or 3 lines give names without data, and 4 lines give one data row.
    if (std::ssize(lines) <= headerRows) return {lines[namesRow], {}};
    return {lines[namesRow], {lines.begin() + headerRows, lines.end()}};
}
