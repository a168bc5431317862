/*
 * Loads and saves the soldiers on the board and those waiting for a cell. Memory holds them as
 * SoldierRecord pointers and the save as plain SoldierLatticeModel values, so LoadList and
 * FlushList convert between the two. Joining or leaving the queue rewrites its whole saved list.
 * Unlocked types have no member here and are read from the store on each call.
 */
#include <algorithm>

#include "game/foundation/player/PlayerData.h"

namespace {

SoldierList LoadList(std::string_view key) {
    SoldierList soldiers;
    for (const SoldierLatticeModel& saved : Sav::Get(key, std::vector<SoldierLatticeModel>{}))
        soldiers.push_back(saved.Clone());
    return soldiers;
}

void FlushList(std::string_view key, const SoldierList& soldiers) {
    std::vector<SoldierLatticeModel> saved;
    // Each record is dereferenced, so a list must not hold a null one.
    for (const SoldierRecord& soldier : soldiers) saved.push_back(*soldier);
    Sav::Set(key, saved);
    Sav::Flush();
}

}  // namespace

void PlayerData::ReadSoldiers() {
    soldierModels = LoadList(SaveDataEnum::kSoldiers);
    soldierModelsCache = LoadList(SaveDataEnum::kSoldierCache);
}

void PlayerData::SaveSoldierModels() {
    FlushList(SaveDataEnum::kSoldiers, soldierModels);
}

int PlayerData::GetCurrMaxSoldierLevel() const {
    int highest = 1;
    for (const SoldierRecord& soldier : soldierModels) highest = std::max(highest, soldier->level);
    return highest;
}

void PlayerData::SetSoldierCache(SoldierRecord model) {
    soldierModelsCache.push_back(std::move(model));
    FlushList(SaveDataEnum::kSoldierCache, soldierModelsCache);
}

SoldierRecord PlayerData::GetSoldierInCache() {
    if (soldierModelsCache.empty()) return nullptr;
    // The record is moved out before erase shifts the others forward. Once the shorter queue is
    // saved, the caller alone holds this soldier.
    SoldierRecord oldest = std::move(soldierModelsCache.front());
    soldierModelsCache.erase(soldierModelsCache.begin());
    FlushList(SaveDataEnum::kSoldierCache, soldierModelsCache);
    return oldest;
}

std::vector<std::string> PlayerData::CurrUnlockSoldiers() const {
    return Sav::Get<std::vector<std::string>>(SaveDataEnum::kUnlockedSoldiers);
}

void PlayerData::SetCurrUnlockSoldiers(const std::vector<std::string>& value) {
    Sav::Set(SaveDataEnum::kUnlockedSoldiers, value);
}

void PlayerData::SetUnlockSoldierList(std::string soldier) {
    std::vector<std::string> unlocked = CurrUnlockSoldiers();
    // A type that is already in the list is added again.
    unlocked.push_back(std::move(soldier));
    SetCurrUnlockSoldiers(unlocked);
}
