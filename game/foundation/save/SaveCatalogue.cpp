/*
 * Reads and writes save values as JSON by key, so that callers need not know their C++ types. A
 * constant table pairs each key with two functions made for its type: one parses JSON and stores
 * the value through Sav, the other fetches it and turns it into JSON. SetJson and GetJson look the
 * key up there and call the matching function. SetJson changes the value in memory; writing it to
 * the file is left to a later Sav::Flush.
 */
#include "game/foundation/save/SaveCatalogue.h"

#include "game/foundation/save/Sav.h"
#include "game/foundation/save/SaveJson.h"
#include "game/foundation/save/SavedRecords.h"

namespace SaveCatalogue {
namespace {

// Plain function pointers hide the value's type, so entries of different types fit into one
// constexpr array.
struct Entry {
    std::string_view key;
    void (*set)(std::string_view key, std::string_view json);
    std::string (*get)(std::string_view key);
};

template <class T>
constexpr Entry Holding(std::string_view name) {
    // The text is parsed before Sav::Set runs, so JSON that makes FromText throw leaves the stored
    // value as it was.
    return {name, [](std::string_view key, std::string_view json) { Sav::Set(key, SaveJson::FromText<T>(key, json)); },
            [](std::string_view key) { return SaveJson::Writer::ToText(Sav::Get<T>(key)); }};
}

// Each type must match the one that the game stores under the key, because Sav checks it on
// reading. A key held as int but listed as bool would log an error and read as false. A type also
// needs its SAVED_TYPE or SAVED_COLLECTION line in Sav.cpp to link.
constexpr Entry kEntries[] = {
    Holding<std::uint64_t>(SaveDataEnum::kCoin),
    Holding<std::uint64_t>(SaveDataEnum::kJade),
    Holding<int>(SaveDataEnum::kStage),
    Holding<int>(SaveDataEnum::kLattice),
    Holding<int>(SaveDataEnum::kGeneralLevel),
    Holding<int>(SaveDataEnum::kCardLevel),
    Holding<std::vector<SoldierLatticeModel>>(SaveDataEnum::kSoldiers),
    Holding<std::vector<std::string>>(SaveDataEnum::kUnlockedSoldiers),
    Holding<std::vector<SoldierLatticeModel>>(SaveDataEnum::kSoldierCache),
    Holding<std::vector<int>>(SaveDataEnum::kAttributeTask),
    Holding<std::vector<ShopItemData>>(SaveDataEnum::kDailySelection),
    Holding<ShopTimers>(SaveDataEnum::kDailyRefreshTime),
    Holding<int>(SaveDataEnum::kDoubleCoinTime),
    Holding<bool>(SaveDataEnum::kDoubleAtSpeed),
    Holding<std::vector<AchievementDataItem>>(SaveDataEnum::kAchievements),
    Holding<SoldierAttributeMap>(SaveDataEnum::kAltarAttributes),
    Holding<int>(SaveDataEnum::kSpacialMapLevel),
    Holding<int>(SaveDataEnum::kTeachAltarTime),
    Holding<int>(SaveDataEnum::kGuideStage),
    Holding<int>(SaveDataEnum::kLastDefeat),
    Holding<int>(SaveDataEnum::kPrevChallengedStage),
    Holding<int>(SaveDataEnum::kChallengeCount),
    Holding<int>(SaveDataEnum::kSoldierUpgradeCount),
    Holding<int>(SaveDataEnum::kBuyFieldCount),
    Holding<int>(SaveDataEnum::kFirstGetBoxAward),
    Holding<int>(SaveDataEnum::kFirstBoxAwardShowTime),
    Holding<int>(SaveDataEnum::kAdButtonLevel),
    Holding<int>(SaveDataEnum::kAdButtonExp),
    Holding<int>(SaveDataEnum::kAdRewardCount),
    Holding<int>(SaveDataEnum::kAdCountNormalFeed),
    Holding<int>(SaveDataEnum::kAdCountNormalFull),
    Holding<int>(SaveDataEnum::kAdCountSpecialFeed),
    Holding<int>(SaveDataEnum::kAdCountSpecialFull),
    Holding<std::string>(SaveDataEnum::kJadeSoldierState),
    Holding<std::string>(SaveDataEnum::kJadePropertyState),
    Holding<std::string>(SaveDataEnum::kJadeRefreshTime),
    Holding<std::string>(SaveDataEnum::kVersion),
    Holding<bool>(SaveDataEnum::kSound),
    Holding<bool>(SaveDataEnum::kShake),
    Holding<int>(SaveDataEnum::kLanguage),
    Holding<int>(SaveDataEnum::kShoppingGuideDone),
    Holding<int>(SaveDataEnum::kOpenFieldGuideDone),
    Holding<int>(SaveDataEnum::kSpecialMapGuideDone),
    Holding<int>(SaveDataEnum::kIsNew),
    Holding<std::int64_t>(SaveDataEnum::kOffLineTimer),
    Holding<int>(SaveDataEnum::kGift),
    Holding<bool>(SaveDataEnum::kRateTip),
    Holding<std::vector<RewardsInFlight::Reward>>(SaveDataEnum::kRewardsInFlight),
};

const Entry* Find(std::string_view key) {
    const Entry* entry = std::ranges::find(kEntries, key, &Entry::key);
    return entry == std::end(kEntries) ? nullptr : entry;
}

}  // namespace

std::vector<std::string_view> Keys() {
    std::vector<std::string_view> keys;
    for (const Entry& entry : kEntries) keys.push_back(entry.key);
    return keys;
}

void SetJson(std::string_view key, std::string_view json) {
    const Entry* entry = Find(key);
    // Checked before the store is opened, so an unknown key never touches the save file.
    if (!entry) throw engine::ContentError(engine::Format("there is no save key {0}", key));
    // Sav::Set silently drops values until the store is open. Once it is, this returns at once; a
    // file that cannot be read throws a StorageError from here.
    Sav::Initialize();
    entry->set(key, json);
}

std::optional<std::string> GetJson(std::string_view key) {
    const Entry* entry = Find(key);
    // Sav::Get would log an error for a missing key and give a default that looks like a stored
    // value.
    if (!entry || !Sav::Has(key)) return std::nullopt;
    return entry->get(key);
}

}  // namespace SaveCatalogue
