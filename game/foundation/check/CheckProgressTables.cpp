// The tables that carry the player from stage to stage.

#include <set>

#include "game/foundation/DataConfiger.h"
#include "game/foundation/GameData.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/guide/GuideSettings.h"

namespace {

constexpr int kGeneralLevels = 500;
constexpr int kStagesWithPower = 260;
constexpr int kLeastCycles = 20;
constexpr int kGuidedStages[] = {2, 4, 6};
constexpr int kLargestWheelResult = 3;

/// The game finds these rows by their position.
template <class Row>
void ExpectNumbered(ContentCheck& check, const std::vector<Row>& rows, int Row::*field, int first = 1) {
    // Stops at the first mismatch, because one lost row shifts all that follow: 1, 2, 4, 5 reports
    // only "expected 3, found 4". An empty list passes, so callers that need rows must test for
    // that themselves.
    for (int number = first; const Row& row : rows) {
        if (!check.Expect(row.*field == number, "the rows must be numbered in order: expected {0}, found {1}", number,
                          row.*field))
            return;
        ++number;
    }
}

void CheckCells(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/gridopen.csv");
    const std::vector<GridOpenData>& cells = tables.GridOpenDataDic;
    const int cellCount = tables.LatticeWidth * tables.LatticeHeight;
    // A set drops repeated indexes, so comparing both sizes finds duplicates: on a grid of 12
    // cells, 12 rows with one index used twice leave 11 in the set.
    std::set<int> opened;
    for (const GridOpenData& cell : cells) opened.insert(cell.index);
    // On a grid with at least one cell, passing this also guarantees the rows that front() and
    // back() read below.
    if (!check.Expect(std::ssize(cells) == cellCount && std::ssize(opened) == cellCount,
                      "each of the {0} cells must have one row", cellCount))
        return;
    // The rows follow the order of opening, not the index of the cell.
    ExpectNumbered(check, cells, &GridOpenData::order);

    // The flag runs against its name: 0 marks a cell that is open from the start.
    const auto isStarting = [](const GridOpenData& cell) { return cell.defaultopen == 0; };
    // is_partitioned alone would accept a table with only one kind of cell; the tests of the first
    // and last row make sure that both kinds occur.
    check.Expect(
        isStarting(cells.front()) && !isStarting(cells.back()) && std::ranges::is_partitioned(cells, isStarting),
        "the starting cells must come first with defaultopen 0, and all later ones have 1");
    for (const GridOpenData& cell : cells)
        check.Expect(isStarting(cell) || cell.cost > 0, "cell {0} needs a price, even if a video opens it", cell.order);
    check.Expect(std::ranges::count(cells, GridOpenData::kOpenedByVideo, &GridOpenData::coinType) > 0,
                 "some cells must be opened by a video");
}

void CheckUnlocks(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/soldiersopen.csv");
    const std::vector<SoldierUnlockData> first = tables.GetAllUnlockByTheLevel(1);
    // The size is tested first, as front() needs a row to read.
    check.Expect(first.size() == 1 && first.front().type == SoldierType::kSword, "stage 1 must have the sword alone");
    for (const SoldierUnlockData& unlock : tables.SoldierUnlockDataDic) {
        // The commander may stand in this table without being looked up among the soldier types.
        if (unlock.type != SoldierType::kCommander) check.ExpectSoldier(unlock.type);
        // Two rows for stage 7 break this rule twice with the same text, which Add lists once.
        check.Expect(tables.GetUnlockByTheLevel(unlock.level).size() <= 1, "stage {0} may unlock one type only",
                     unlock.level);
        // Stages 2, 4 and 6 must not unlock anything, whatever the type.
        check.Expect(std::ranges::count(kGuidedStages, unlock.level) == 0, "stage {0} belongs to a guide",
                     unlock.level);
    }
}

void CheckGuideSettings(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("settings/GuideSettings.json");
    const auto settings = zubg_brannock::guide::GuideSettings::Load();
    // With the guides switched off their stage numbers are not checked at all.
    if (!settings.enableGuides) return;
    const int stages[] = {settings.buySoldierStartLevel, settings.soldierUpgradeStartLevel,
                          settings.earningsX2StartLevel, settings.shoppingGuideFinalLevel};
    // adjacent_find looks for a neighbour pair that does not rise, so reaching the end means
    // strictly rising: 1, 3, 5, 5 fails on 5 and 5. As the first is at least 1, the others are
    // then above 1.
    check.Expect(stages[0] >= 1 && std::ranges::adjacent_find(stages, std::greater_equal{}) == std::end(stages),
                 "the stages of the card, merge, earnings and shop lessons must rise from 1");
    check.Expect(tables.GetAllUnlockByTheLevel(settings.buySoldierStartLevel).size() == 1,
                 "the card lesson needs a stage with one soldier type");
}

void CheckStatistics(ContentCheck& check, const GameData& data, const ReadTablesManager& tables) {
    check.In("b_tables/soldiersvalue.csv");
    for (const auto& [type, category] : GameData::NAME_TO_UNIT_CATEGORY) {
        // Each type needs the full run of levels, since a soldier of any type may be asked for at
        // any level up to kMaxSoldierLevel.
        for (int level = 1; level <= kMaxSoldierLevel; ++level) {
            const UnitConf* conf = data.GetUnitConf(category, level);
            // The null test comes first, so a missing row is reported and not read.
            check.Expect(conf && conf->hp > 0 && conf->attackSpeed > 0 && conf->intervalTime > 0,
                         "{0} needs a row for level {1}, with hit points and intervals above 0", type, level);
        }
    }
    check.In("b_tables/commander.csv");
    check.Expect(std::ssize(tables.GeneralLevelModelList) == kGeneralLevels, "expected {0} levels", kGeneralLevels);
    // Together with the count above, this leaves exactly the levels 1 to 500, each once.
    ExpectNumbered(check, tables.GeneralLevelModelList, &GeneralLevelModel::level);
    check.In("b_tables/cardvalue.csv");
    check.Expect(!tables.CardCostModelList.empty(), "expected at least one price");
}

void CheckStages(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/levelPower.csv");
    // The table starts with a row 0, hence one row more than there are stages: 261 rows, numbered
    // 0 to 260.
    check.Expect(std::ssize(tables.levelPowerDatas) == kStagesWithPower + 1, "expected stages 1 to {0}",
                 kStagesWithPower);
    ExpectNumbered(check, tables.levelPowerDatas, &LevelPowerData::id, 0);

    check.In("b_tables/cycle.csv");
    // This is a lower limit only; further cycles are welcome as long as the numbering goes on.
    check.Expect(std::ssize(tables.mapCycleDatas) >= kLeastCycles, "expected at least {0} cycles", kLeastCycles);
    ExpectNumbered(check, tables.mapCycleDatas, &MapCycleData::id);
    const MapCycleData* first = tables.GetMapCycleData(1);
    check.Expect(first && first->hpBuff == 1 && first->atBuff == 1 && first->powerValue == 1,
                 "cycle 1 begins within the first pass of the maps, so its factors must be 1");

    check.In("b_tables/multiple.csv");
    // Whole results from 0 to 3 pass, both ends included.
    for (const TurnTableRandom& spin : tables.turnTableRandoms)
        check.Expect(spin.value >= 0 && spin.value <= kLargestWheelResult, "the wheel has no x{0}", spin.value);
}

void CheckLadders(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/attribute.csv");
    ExpectNumbered(check, tables.ShopBuffDataList, &ShopBuffData::order);

    check.In("tables/AdUpgrade.csv");
    // This table is loaded here and does not come from the ReadTablesManager like the others.
    const std::vector<AdButtonConf> levels = AdButtonConf::LoadTable();
    // ExpectNumbered says nothing about an empty list, so this needs a rule of its own.
    check.Expect(!levels.empty(), "expected at least one level");
    ExpectNumbered(check, levels, &AdButtonConf::level);
    // A ratio of exactly 1 fails too, as it would add nothing.
    for (const AdButtonConf& level : levels)
        check.Expect(level.bonusRatio > 1, "the bonusRatio of level {0} must be above 1", level.level);
}

}  // namespace

// The steps share no Run of their own, so a ContentError thrown in one of them ends this topic and
// leaves the later steps undone. Each step calls In before its first rule, which keeps their order
// free.
void CheckProgressTables(ContentCheck& check) {
    const ReadTablesManager& tables = *ReadTablesManager::Instance();
    CheckCells(check, tables);
    CheckUnlocks(check, tables);
    CheckGuideSettings(check, tables);
    CheckStatistics(check, *GameData::Instance(), tables);
    CheckStages(check, tables);
    CheckLadders(check, tables);
}
