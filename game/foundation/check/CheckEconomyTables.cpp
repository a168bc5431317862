// The tables of the shop, the altar, the gift boxes and the achievements.

#include "game/foundation/BuffUtil.h"
#include "game/foundation/DataConfiger.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"

namespace {

/// The draws favour their first entry by one point, which must stay small beside the weights.
constexpr int kLeastWeight = 5;
constexpr int kAltarOffers = 6;
constexpr int kLeastTasks = 24;
constexpr int kDailyRow = 4;
constexpr int kDailyItems = 3;
constexpr int kDailySeconds = 8 * 3600;
constexpr int kGiftRow = 8;

// What a shop row must contain. An empty name, as in the rows that leave it out, means that the
// name is not checked.
struct ShopRow {
    int goodsType;
    int goodsInfo;
    std::string_view name;  ///< Analytics knows the free rows by their names.
};
/// Rows 1 to 8. The daily row has no goodsInfo, or its timer would keep the shop's red dot lit.
constexpr ShopRow kShopRows[] = {
    {2, 1, "随机1级卡"}, {2, 1, "随机2级卡"}, {2, 2, "购买金币"}, {1, 0}, {4, 4}, {4, 1}, {4, 1}, {3, 6}};

using Keys = AchievementKeys;
// Pairs of condition and target. CheckTasks wants exactly one achievement row for each pair.
constexpr std::pair<std::string_view, std::string_view> kReportedDeeds[] = {
    {Keys::COND_KILL, Keys::COND_TARGET_MONSTER},       {Keys::COND_COLLECT, Keys::COND_TARGET_PERFECT},
    {Keys::COND_COLLECT, Keys::COND_TARGET_COMBATFAIL}, {Keys::COND_FIGHTING, Keys::COND_TARGET_SPECIAL},
    {Keys::COND_WATCH, Keys::COND_TARGET_AD},           {Keys::COND_COLLECT, Keys::COND_TARGET_GOLD},
    {Keys::COND_UPGRADE, Keys::COND_TARGET_HERO},       {Keys::COND_BUY, Keys::COND_TARGET_ARMY},
    {Keys::COND_MERGE, Keys::COND_TARGET_ARMY},         {Keys::COND_LEVEL, Keys::COND_TARGET_ARMY},
    {Keys::COND_UNLOCK, Keys::COND_TARGET_ARMYGRID},
};

void ExpectWeight(ContentCheck& check, int id, int weight) {
    check.Expect(weight >= kLeastWeight, "id {0}: a weight must be {1} or more", id, kLeastWeight);
}

// Compares the first eight rows with kShopRows, then looks closer at the daily row and the gift
// row.
void CheckShop(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/shop.csv");
    // The id counts along with the array, so the position of an entry in kShopRows decides which
    // row it describes.
    for (int id = 1; const auto& [goodsType, goodsInfo, name] : kShopRows) {
        const ShopData* row = tables.GetShopDataById(id);
        // Stops at the first mismatch, because the code after the loop reads the daily row and the
        // gift row without testing for null.
        if (!check.Expect(row && row->goodsType == goodsType && row->goodsInfo == goodsInfo,
                          "expected id {0} with goodsType {1} and goodsInfo {2}", id, goodsType, goodsInfo))
            return;
        check.Expect(name.empty() || row->name == name, "id {0} must be named {1}", id, name);
        // The row's soldier types are all checked at the one level in value1; a row without types
        // passes.
        for (const std::string& type : row->value3) check.ExpectSoldier(type, row->value1);
        ++id;
    }

    const ShopData& daily = *tables.GetShopDataById(kDailyRow);
    // In this row value2 is the number of items and value5 the period in seconds, 8 * 3600 =
    // 28800.
    check.Expect(daily.value2 == kDailyItems && daily.value5 == kDailySeconds,
                 "expected three daily items every 8 hours");
    // The lists are parallel: the weight at a position in value4 belongs to the type at the same
    // position in value3.
    check.Expect(!daily.value3.empty() && daily.value3.size() == daily.value4.size(),
                 "each daily type needs one weight");
    for (const int weight : daily.value4) ExpectWeight(check, daily.id, weight);

    const std::vector<std::string> gift{SoldierType::kMage, SoldierType::kKnight};
    // Vectors compare in order, so a knight followed by a mage fails as well.
    check.Expect(tables.GetShopDataById(kGiftRow)->value3 == gift,
                 "the gift must hold a mage and then a knight, as its card shows");
}

// Shared by the soldier and the property offers, which both have a weight and a price. Entry n of
// bounds, counted from 1, is the first stage of group n.
template <class Offer>
void CheckJadeGroups(ContentCheck& check, const ReadTablesManager::JadeGroups<Offer>& groups,
                     const std::vector<int>& bounds) {
    // Bounds of 1, 10 and 20 pass. With 5, 10 and 20 the stages 1 to 4 would belong to no group.
    // The test for emptiness must come first, because front() needs an element.
    check.Expect(!bounds.empty() && bounds.front() <= 1 && std::ranges::is_sorted(bounds),
                 "the groups' first stages must rise from stage 1");
    for (int number = 1; number <= std::ssize(bounds); ++number) {
        const auto* offers = groups.Find(number);
        // A missing or short group is reported and skipped, so the groups after it are still
        // checked. Past this point offers is neither null nor empty, which the price check relies
        // on.
        if (!check.Expect(offers && std::ssize(*offers) >= kAltarOffers, "group {0} needs {1} offers", number,
                          kAltarOffers))
            continue;
        for (const auto& [id, offer] : *offers) ExpectWeight(check, id, offer.weight);
        // Concerns group 1 only, the one a new player meets, and in it only the offer that comes
        // first in the group's order.
        check.Expect(number != 1 || offers->begin()->second.price <= PlayerData::kStartingJade,
                     "the first offer may cost no more than the {0} jade of a new player", PlayerData::kStartingJade);
    }
}

// Checks the soldier offers, the property offers and the sale prices. A soldier offer must name a
// type that exists at the offered level, while a property offer names a type without a level.
void CheckAltar(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("tables/JadeSoldierTable.csv");
    CheckJadeGroups(check, tables.Jade_SoldierGroup(), tables.Jade_Soldier_Interval);
    for (const auto& [id, offer] : tables.Jade_SoldierDic) check.ExpectSoldier(offer.type, offer.level);

    check.In("tables/JadePropertyTable.csv");
    CheckJadeGroups(check, tables.Jade_PropertyGroup(), tables.Jade_Property_Interval);
    for (const auto& [id, offer] : tables.Jade_PropertyDic) {
        check.ExpectSoldier(offer.soldier);
        check.Expect(offer.gain_type == BuffUtil::ATTR_NAME_HP || offer.gain_type == BuffUtil::ATTR_NAME_ATTACK,
                     "id {0}: the altar can raise \"hp\" and \"at\" only", id);
    }

    check.In("b_tables/soldierSell.csv");
    for (const std::string_view type : DataConfiger::soldierTypes) {
        // Each soldier type needs a price above 0 at each level from 1 to kMaxSoldierLevel, so one
        // gap in the table is reported with its type and level.
        for (int level = 1; level <= kMaxSoldierLevel; ++level) {
            const auto prices = [&](const SoldierSellData& row) {
                return row.type == type && row.level == level && row.price > 0;
            };
            check.Expect(std::ranges::any_of(tables.soldierSellDatas, prices), "{0} needs a price for level {1}", type,
                         level);
        }
    }
}

void CheckBoxes(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/Box.csv");
    // Neither a missing first box nor a second one with id 0 passes.
    check.Expect(std::ranges::count(tables.air_DropAwardDatas, 0, &Air_DropAwardModel::id) == 1,
                 "expected one first box, with id 0");
    for (const Air_DropAwardModel& award : tables.air_DropAwardDatas) {
        // The first box is exempt from the least weight.
        if (award.id != 0) ExpectWeight(check, award.id, award.weight);
        check.ExpectTerm(award.titleName);
        check.ExpectTerm(award.strInfo);
        // Only awards whose awardType contains "1" have their awardItem_1 read as soldiers; the
        // texts above are checked for every box.
        if (!Contains(award.awardType, "1")) continue;
        // A text of the form "a,2,3;b,1,5" gives two entries: three soldiers of type a at level 2
        // and five of type b at level 1.
        for (const std::string& entry : Split(award.awardItem_1, ';')) {
            const std::vector<std::string> soldier = Split(entry, ',');
            // The size is tested first, so that soldier[2] exists. A count that is no number
            // parses to an empty optional, which compares as less than 0 and fails like a count of
            // 0.
            if (check.Expect(soldier.size() == 3 && ParseNumber<int>(soldier[2]) > 0,
                             "id {0}: expected \"type,level,count\"", award.id))
                check.ExpectSoldier(soldier[0], ParseNumber<int>(soldier[1]).value_or(0));
        }
    }
}

// Covers two tables: the video tasks, each with a soldier type, a number and an attribute, and the
// achievements.
void CheckTasks(ContentCheck& check, const ReadTablesManager& tables) {
    check.In("b_tables/attribute.csv");
    check.Expect(std::ssize(tables.ShopBuffDataList) >= kLeastTasks, "expected at least {0} tasks", kLeastTasks);
    for (const ShopBuffData& task : tables.ShopBuffDataList) {
        check.ExpectSoldier(task.type);
        check.Expect(task.num > 0 && std::ranges::count(DataConfiger::attributeType, task.attributetype) > 0,
                     "task {0} needs a number of videos and a known attribute", task.order);
    }

    check.In("b_tables/achievements.csv");
    for (const auto& deed : kReportedDeeds) {
        const auto counts = [&](const AchievementData& row) {
            return row.cond == deed.first && row.target == deed.second;
        };
        // No row would leave the deed without an achievement, and two would make the pair
        // ambiguous.
        check.Expect(std::ranges::count_if(tables.AchievementDataList, counts) == 1, "expected one row for {0} / {1}",
                     deed.first, deed.second);
    }
    // Runs over the whole table, including rows whose pair is not in kReportedDeeds.
    for (const AchievementData& row : tables.AchievementDataList) {
        // A goal of 0 would be reached before the player has done anything.
        check.Expect(row.progress > 0 && row.goldAward > 0, "id {0} needs a goal and a reward", row.id);
        check.ExpectTerm(row.desc_fmt);
    }
}

}  // namespace

// The four checks do not build on one another: when CheckShop stops early, the altar, the boxes
// and the tasks are still checked.
void CheckEconomyTables(ContentCheck& check) {
    const ReadTablesManager& tables = *ReadTablesManager::Instance();
    CheckShop(check, tables);
    CheckAltar(check, tables);
    CheckBoxes(check, tables);
    CheckTasks(check, tables);
}
