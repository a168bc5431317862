#include "game/foundation/save/Sav.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/SaveFolderLock.h"
#include "game/EngineTypes.h"
#include "game/foundation/BuildSettings.h"
#include "game/foundation/save/SaveJson.h"
#include "game/foundation/save/SavedRecords.h"

namespace zubdemo::vorn {
namespace {

constexpr char kFileName[] = "game.sav";

struct Store {
    Disk ownDisk;
    Disk* disk = &ownDisk;
    std::optional<KeyValueFile> esFile;
    bool _inited = false;
    std::string savedVersion;
    int openBatches = 0;
    bool flushHeldBack = false;
    /// A batch was cut short by an exception, and the values in memory are half of a change.
    bool halfDone = false;
    /// Since the last flush that failed; until one succeeds.
    bool flushesFail = false;
    std::optional<std::error_code> untoldFailure;
    /// Where a damaged file was put at the start, until the player has been told.
    std::optional<std::string> untoldSetAside;
};

std::optional<KeyValueFile>& File() {
    return PerRun<Store>().esFile;
}

/// The name under which the file knows a collection's type; empty for the types that it holds as they are.
template <class T>
constexpr std::string_view kCollectionName;

const KeyValueFile::Value* Find(std::string_view key) {
    return File() ? File()->Find(key) : nullptr;
}

/// None, after an error log, for a value of another type.
template <class T>
std::optional<T> Unpack(std::string_view key, const KeyValueFile::Value& value) {
    if constexpr (kCollectionName<T>.empty()) {
        if (const T* held = std::get_if<T>(&value)) return *held;
    } else if (const auto* held = std::get_if<KeyValueFile::Composite>(&value);
               held && held->type == kCollectionName<T>) {
        try {
            return SaveJson::FromText<T>(key, held->encoded);
        } catch (const ContentError& error) {
            Log::Error(error.what());
            return std::nullopt;
        }
    }
    Log::Error("Save key {0} holds a value of another type.", key);
    return std::nullopt;
}

/// The game plays on when the disk fails.
void TryOnFile(void (KeyValueFile::*operation)()) {
    try {
        if (File()) (*File().*operation)();
    } catch (const StorageError& error) {
        Log::Error("Save file: {0}", error.what());
    }
}

}  // namespace

Sav::Batch::Batch() : exceptionsBefore_(std::uncaught_exceptions()) {
    ++PerRun<Store>().openBatches;
}

Sav::Batch::~Batch() {
    Store& store = PerRun<Store>();
    if (std::uncaught_exceptions() > exceptionsBefore_ && !std::exchange(store.halfDone, true))
        Log::Warning("Save file: a change was cut short, so nothing more is written in this run.");
    if (--store.openBatches == 0 && store.flushHeldBack) Flush();
}

void Sav::Initialize() {
    Store& store = PerRun<Store>();
    if (store._inited) return;
    store.esFile.emplace(Application::SaveDir() + "/" + kFileName, BuildSettings::Get().savePassword, *store.disk);
    store._inited = true;
    // A simulated run flushes thousands of times a second, and need not survive a power cut.
    store.ownDisk.syncs = !Dates::IsSimulated();
    try {
        store.esFile->Load();
    } catch (const DamagedFileError& error) {
        Log::Info("Save file: {0}", error.what());
        try {
            store.untoldSetAside = store.esFile->SetAside();
        } catch (const StorageError& failure) {
            Log::Error("Save file: {0}", failure.what());
        }
        Log::Warning("Load sav failed.");
        // A fresh save at once: a link to the save would otherwise name nothing until the first change.
        if (store.untoldSetAside) Flush();
    } catch (const StorageError& error) {
        // The progress in it may well be whole, and the first flush of a fresh start would write over it.
        store.esFile.reset();
        store._inited = false;
        throw StorageError(Format("cannot load the save file, which is left as it is: {0}", error.what()),
                           error.Reason());
    }
}

void Sav::Flush() {
    Store& store = PerRun<Store>();
    store.flushHeldBack = store.openBatches > 0;
    if (store.flushHeldBack || !store.esFile || store.halfDone) return;
    // The folder may belong to another copy of the game by now.
    if (store.esFile->HasUnwrittenChanges() && !SaveFolderLock::MayWrite()) return;
    try {
        store.esFile->Flush();
        if (std::exchange(store.flushesFail, false)) Log::Info("Save file: written again.");
    } catch (const StorageError& error) {
        // A full disk fails every flush, and there are many a minute.
        if (std::exchange(store.flushesFail, true)) return;
        Log::Error("Save file: {0}", error.what());
        store.untoldFailure = error.Reason();
    }
}

std::optional<std::error_code> Sav::TakeWriteFailure() {
    return std::exchange(PerRun<Store>().untoldFailure, std::nullopt);
}

std::optional<std::string> Sav::TakeSetAsideFile() {
    return std::exchange(PerRun<Store>().untoldSetAside, std::nullopt);
}

template <class T>
void Sav::Set(std::string_view key, const T& value) {
    if (!File()) return;
    if constexpr (kCollectionName<T>.empty())
        File()->Set(key, value);
    else
        File()->Set(key, KeyValueFile::Composite{std::string(kCollectionName<T>), SaveJson::Writer::ToText(value)});
}

template <class T>
T Sav::Get(std::string_view key) {
    if (const auto* value = Find(key)) return Unpack<T>(key, *value).value_or(T{});
    if (File()) Log::Error("Save key {0} is missing.", key);
    return T{};
}

template <class T>
T Sav::Get(std::string_view key, T fallback) {
    const auto* value = Find(key);
    return value ? Unpack<T>(key, *value).value_or(std::move(fallback)) : std::move(fallback);
}

bool Sav::Has(std::string_view key) {
    return Find(key) != nullptr;
}

void Sav::Remove(std::string_view key) {
    if (File()) File()->Remove(key);
}

void Sav::Clear() {
    if (File()) File()->Clear();
}

void Sav::DeleteFile() {
    if (SaveFolderLock::MayWrite()) TryOnFile(&KeyValueFile::Delete);
}

const std::string& Sav::SavedVersion() {
    return PerRun<Store>().savedVersion;
}

void Sav::SetSavedVersion(std::string version) {
    PerRun<Store>().savedVersion = std::move(version);
}

void Sav::UseDisk(Disk& disk) {
    Store& store = PerRun<Store>();
    store.disk = &disk;
    if (store.esFile) store.esFile->UseDisk(disk);
}

#define SAVED_TYPE(Type)                                         \
    template void Sav::Set<Type>(std::string_view, const Type&); \
    template Type Sav::Get<Type>(std::string_view);              \
    template Type Sav::Get<Type>(std::string_view, Type)

#define SAVED_COLLECTION(Type, name)                         \
    namespace {                                              \
    template <>                                              \
    constexpr std::string_view kCollectionName<Type> = name; \
    }                                                        \
    SAVED_TYPE(Type)

SAVED_TYPE(bool);
SAVED_TYPE(int);
SAVED_TYPE(std::int64_t);
SAVED_TYPE(std::uint64_t);
SAVED_TYPE(std::string);
SAVED_COLLECTION(std::vector<int>, "ints");
SAVED_COLLECTION(std::vector<std::string>, "texts");
SAVED_COLLECTION(std::vector<SoldierLatticeModel>, "soldiers");
SAVED_COLLECTION(std::vector<ShopItemData>, "shop items");
SAVED_COLLECTION(ShopTimers, "shop timers");
SAVED_COLLECTION(std::vector<AchievementDataItem>, "achievements");
SAVED_COLLECTION(SoldierAttributeMap, "bonuses");
SAVED_COLLECTION(std::vector<RewardsInFlight::Reward>, "rewards");

}  // namespace zubdemo::vorn
