#include "engine/storage/StoredSettings.h"

#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/Disk.h"
#include "engine/storage/SaveFolderLock.h"

namespace engine::StoredSettings {
namespace {

/// A handful of short values; a file past this is none that the game wrote.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;

class Store {
public:
    Store() {
        try {
            values_ = Json::parse(Disk().ReadFile(path_, kMostBytes).value_or("{}"), nullptr, false);
        } catch (const StorageError& error) {
            // What it holds is unknown, so a write could lose it; and it may be no file at all.
            Log::Warning("{0}; the settings hold only for this run.", error.what());
            values_ = Json::object();
            leftAsItIs_ = true;
            return;
        }
        if (values_.is_object()) return;
        Log::Warning("{0} cannot be read; the settings start afresh.", path_);
        values_ = Json::object();
    }

    /// Null when the key is missing.
    Json Find(std::string_view key) const {
        const auto found = values_.find(std::string(key));
        return found == values_.end() || found->is_structured() ? Json() : *found;
    }

    void Set(std::string_view key, Json value) {
        if (Find(key) == value && written_) return;
        values_[std::string(key)] = std::move(value);
        if (leftAsItIs_ || !SaveFolderLock::MayWrite()) return;
        try {
            Disk().ReplaceFile(path_, values_.dump(4, ' ', false, Json::error_handler_t::replace) + "\n");
            written_ = true;
        } catch (const StorageError& error) {
            // Once until a write succeeds: on a full disk every write fails.
            if (std::exchange(written_, false)) Log::Error("The settings cannot be written: {0}", error.what());
        }
    }

private:
    std::string path_ = Application::SaveDir() + "/settings.json";
    Json values_;
    bool written_ = true;
    bool leftAsItIs_ = false;
};

}  // namespace

std::optional<std::int64_t> FindInt(std::string_view key) {
    const Json value = PerRun<Store>().Find(key);
    return value.is_number_integer() ? std::optional{value.get<std::int64_t>()} : std::nullopt;
}

std::optional<std::string> FindText(std::string_view key) {
    const Json value = PerRun<Store>().Find(key);
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

void SetInt(std::string_view key, std::int64_t value) {
    PerRun<Store>().Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    PerRun<Store>().Set(key, value);
}

}  // namespace engine::StoredSettings
