/*
 * Keeps two bonus maps of one shape, from soldier type to a list of attribute items. The task map
 * is rebuilt from the finished tasks, while the altar map is loaded from the save and grows
 * through AddAltarAttribute. Both start from NoBonuses and gain through AddBonus. Progress is the
 * pair {order, count}, where order starts at 1 but indexes tables and models that start at 0.
 * ReadCollections has to run before the two Init methods, since both go by currAttributeTask.
 */
#include <algorithm>
#include <span>

#include "engine/core/Saturate.h"
#include "game/foundation/DataConfiger.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/UIUtil.h"
#include "game/screens/home/MainWindow.h"

namespace {

constexpr float kBonusPowerDelay = 0.2f;
constexpr std::string_view kAltarAttributes[] = {BuffUtil::ATTR_NAME_HP, BuffUtil::ATTR_NAME_ATTACK};

// Every soldier type gets an item of 0 for each given attribute. AddBonus only raises items that
// exist, so a type or attribute left out here could not gain anything later.
SoldierAttributeMap NoBonuses(std::span<const std::string_view> attributes) {
    SoldierAttributeMap bonuses;
    for (const std::string_view type : DataConfiger::soldierTypes) {
        SoldierAttributeInfo& info = bonuses[std::string(type)];
        info.type = type;
        for (const std::string_view attribute : attributes) info.list.push_back({std::string(attribute), 0});
    }
    return bonuses;
}

/// False for an unknown soldier type. An attribute that the type has no item for gains nothing.
bool AddBonus(SoldierAttributeMap& bonuses, const std::string& soldierType, const std::string& attribute, int percent) {
    SoldierAttributeInfo* info = bonuses.Find(soldierType);
    if (!info) return false;
    const auto item = std::ranges::find(info->list, attribute, &AttributeItem::type);
    if (item != info->list.end()) item->num = SaturatingAdd(item->num, percent);
    return true;
}

}  // namespace

void PlayerData::ReadCollections() {
    const auto task = Sav::Get(SaveDataEnum::kAttributeTask, std::vector<int>{});
    // A saved task needs two numbers and an order of at least 1. So [3, 2] is taken as the third
    // task with a count of 2, while [4] or [0, 5] falls back to {1, 0}. The setter writes the
    // result back at once.
    SetCurrAttributeTask(task.size() >= 2 && task[0] >= 1 ? AttributeTask{task[0], task[1]} : AttributeTask{1, 0});
    dailySelectionDatas = Sav::Get(SaveDataEnum::kDailySelection, std::vector<ShopItemData>{});
    dailyRefreshTimes = Sav::Get(SaveDataEnum::kDailyRefreshTime, OrderedMap<int, ShopItemData>{});
    achievementDataItemList = Sav::Get(SaveDataEnum::kAchievements, std::vector<AchievementDataItem>{});
    altarAttributeInfoList = Sav::Get(SaveDataEnum::kAltarAttributes, NoBonuses(kAltarAttributes));
}

void PlayerData::SetCurrAttributeTask(const AttributeTask& task) {
    currAttributeTask = task;
    Sav::Set(SaveDataEnum::kAttributeTask, std::vector<int>(task.begin(), task.end()));
    Sav::Flush();
}

// With five rows, the last asking for 3, {5, 3} and {6, 0} are finished and {5, 2} is not. An
// empty table counts as finished, because any order from 1 up lies beyond it; the test for empty
// rows protects back().
bool PlayerData::IsLadderFinished() const {
    const std::vector<ShopBuffData>& rows = ReadTablesManager::Instance()->ShopBuffDataList;
    const auto [order, count] = currAttributeTask;
    return order > std::ssize(rows) || (order == std::ssize(rows) && !rows.empty() && count >= rows.back().num);
}

void PlayerData::InitAttributeList() {
    // Starting again from zeros keeps a second call from adding the same tasks twice.
    soldierAttributeInfoList = NoBonuses(DataConfiger::attributeType);
    for (auto& [type, info] : soldierAttributeInfoList) info.name = UIUtil::getSoldierNameByType(type);
    const std::vector<ShopBuffData>& rows = ReadTablesManager::Instance()->ShopBuffDataList;
    // The current task itself has not paid out yet, so {4, 1} applies rows 0 to 2. A finished
    // ladder applies all rows, because its last task is still the current one.
    const auto done = IsLadderFinished() ? std::ssize(rows) : currAttributeTask[0] - 1;
    for (int i = 0; i < done; ++i) AddAttributeIntoList(rows[i]);
}

void PlayerData::InitAttributeModels() {
    achievementModels.clear();
    for (const ShopBuffData& row : ReadTablesManager::Instance()->ShopBuffDataList)
        achievementModels.emplace_back(row).RefreshState(currAttributeTask);
    // The last task is marked done here because the saved pair still names it as current.
    if (!achievementModels.empty() && IsLadderFinished()) achievementModels.back().State = ShopBuff::kDone;
}

void PlayerData::AddAttributeIntoList(const ShopBuffData& data) {
    AddBonus(soldierAttributeInfoList, data.type, data.attributetype, data.percentage);
    AnnouncePowerChange(kBonusPowerDelay);
}

void PlayerData::OnAdTimesChange() {
    const int order = currAttributeTask[0];
    if (order < 1 || order > std::ssize(achievementModels) || IsLadderFinished()) return;

    // Order 1 is the model at index 0. The range check above keeps this index valid, also when the
    // models have not been built.
    ShopBuff& task = achievementModels[order - 1];
    task.AdTimeChange();
    if (task.isMax()) {
        task.State = ShopBuff::kDone;
        if (MainWindow* home = MainWindow::Existing()) home->ShowShopAttributeCompleteWords(task);
        task.isNewBuff = true;
        // The bonus takes effect at once here; after the next load, InitAttributeList derives it
        // again from the saved order.
        AddAttributeIntoList(task.data);
    }
    // Completing task 2 of 5 saves {3, 0} and refreshes index 2, which is the third task. The last
    // task has no successor, so it keeps its order and its count is saved, which is what
    // IsLadderFinished looks at.
    if (task.isMax() && order < std::ssize(achievementModels)) {
        SetCurrAttributeTask({order + 1, 0});
        achievementModels[order].RefreshState(currAttributeTask);
    } else {
        SetCurrAttributeTask({order, task.currTimes});
    }
}

void PlayerData::AddAltarAttribute(const ReadTablesManager::Jade_PropertyModel& data) {
    // An unknown soldier type saves nothing, yet both messages below still go out. AddBonus has
    // already changed the member, so the setter is called for the sake of the save.
    if (AddBonus(altarAttributeInfoList, data.soldier, data.gain_type, data.gain_num))
        SetAltarAttributeInfoList(altarAttributeInfoList);
    AnnouncePowerChange(kBonusPowerDelay);
    EventUtil::Send(Msg::kShopRed);
}

// The result points into the member map, so don't keep it across a call that replaces that map,
// such as InitAttributeList. A known type without gains returns its items with 0, not null.
const std::vector<AttributeItem>* PlayerData::GetUnitShopBuff(UnitCategory ut, bool altar) const {
    const std::string_view* type = GameData::UNIT_CATEGORY_TO_NAME.Find(ut);
    const SoldierAttributeMap& bonuses = altar ? altarAttributeInfoList : soldierAttributeInfoList;
    const SoldierAttributeInfo* info = type ? bonuses.Find(*type) : nullptr;
    return info ? &info->list : nullptr;
}

void PlayerData::SetAltarAttributeInfoList(const SoldierAttributeMap& value) {
    // The assignment happens first, and its result, the updated member, is what gets saved.
    // Nothing here flushes.
    Sav::Set(SaveDataEnum::kAltarAttributes, altarAttributeInfoList = value);
}

void PlayerData::SetDailySelectionDatas(const std::vector<ShopItemData>& value) {
    Sav::Set(SaveDataEnum::kDailySelection, dailySelectionDatas = value);
}

void PlayerData::SetDailyRefreshTime(const OrderedMap<int, ShopItemData>& value) {
    Sav::Set(SaveDataEnum::kDailyRefreshTime, dailyRefreshTimes = value);
}

void PlayerData::SetAchievementDataItemList(const std::vector<AchievementDataItem>& value) {
    Sav::Set(SaveDataEnum::kAchievements, achievementDataItemList = value);
}
