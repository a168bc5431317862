#include "engine/storage/StoredSettings.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/Disk.h"
#include "engine/storage/SaveFolderLock.h"

namespace engine::StoredSettings {
namespace {

/// Sorted by key: the settings are looked up, never walked, and an object that keeps its order searches it from the
/// start for every key it reads, which takes seconds for a file of a megabyte of short keys.
using SettingsJson = nlohmann::json;

/// A handful of short values; a file past this is none that the game wrote.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;
/// The warning names the first few keys that it drops, and counts the rest.
constexpr std::size_t kDroppedKeysNamed = 5;

/// The plain values at the top of a JSON object, and the keys that held a list or an object instead, which are
/// dropped. Nothing below the top is built, so a file nested 100,000 deep costs no deeper a tree than a flat one; the
/// library's comparison and writing recurse through a tree. Null when the text is no JSON object.
struct PlainValues {
    explicit PlainValues(const std::string& text) {
        std::string key;
        values = SettingsJson::parse(
            text,
            [&](int depth, SettingsJson::parse_event_t event, SettingsJson& parsed) {
                const bool opens = event == SettingsJson::parse_event_t::object_start ||
                                   event == SettingsJson::parse_event_t::array_start;
                if (depth == 1 && event == SettingsJson::parse_event_t::key) key = parsed.get<std::string>();
                if (depth == 1 && opens) dropped.push_back(key);
                return depth == 0 || (depth == 1 && !opens);
            },
            /*allow_exceptions=*/false);
        if (!values.is_object()) values = SettingsJson();
        // The parser leaves a placeholder where it skipped a value, or none.
        for (const std::string& skipped : dropped)
            if (const auto place = values.find(skipped); place != values.end() && place->is_discarded())
                values.erase(place);
    }

    SettingsJson values;
    std::vector<std::string> dropped;
};

/// As a warning shows them: quoted, and the first few.
std::string Names(const std::vector<std::string>& keys) {
    std::string names;
    for (std::size_t i = 0; i < std::min(keys.size(), kDroppedKeysNamed); ++i)
        names +=
            (i > 0 ? ", " : "") + SettingsJson(keys[i]).dump(-1, ' ', false, SettingsJson::error_handler_t::replace);
    if (keys.size() > kDroppedKeysNamed) names += Format(" and {0} more", keys.size() - kDroppedKeysNamed);
    return names;
}

class Store {
public:
    Store() {
        std::optional<std::string> text;
        try {
            text = Disk().ReadFile(path_, kMostBytes);
        } catch (const StorageError& error) {
            // What it holds is unknown, so a write could lose it; and it may be no file at all.
            Log::Warning("{0}; the settings hold only for this run.", error.what());
            values_ = SettingsJson::object();
            leftAsItIs_ = true;
            return;
        }
        PlainValues read(text.value_or("{}"));
        const bool afresh = read.values.is_null();
        values_ = afresh ? SettingsJson::object() : std::move(read.values);
        if (afresh)
            Log::Warning("{0} cannot be read; the settings start afresh.", path_);
        else if (!read.dropped.empty())
            Log::Warning("{0}: dropped what {1} held, as a setting holds a plain value only.", path_,
                         Names(read.dropped));
        else
            return;
        // At once, so that the next read of this start, and every later one, finds nothing more to warn of.
        Write();
    }

    /// Null when the key is missing.
    SettingsJson Find(std::string_view key) const {
        const auto found = values_.find(std::string(key));
        return found == values_.end() ? SettingsJson() : *found;
    }

    void Set(std::string_view key, SettingsJson value) {
        if (Find(key) == value && written_) return;
        values_[std::string(key)] = std::move(value);
        Write();
    }

private:
    /// Without indents: the file is then never larger than what the store holds.
    void Write() {
        if (leftAsItIs_ || !SaveFolderLock::MayWrite()) return;
        try {
            Disk().ReplaceFile(path_, values_.dump(-1, ' ', false, SettingsJson::error_handler_t::replace) + "\n");
            written_ = true;
        } catch (const StorageError& error) {
            // Once until a write succeeds: on a full disk every write fails.
            if (std::exchange(written_, false)) Log::Error("The settings cannot be written: {0}", error.what());
        }
    }

    std::string path_ = Application::SaveDir() + "/settings.json";
    SettingsJson values_;
    bool written_ = true;
    bool leftAsItIs_ = false;
};

}  // namespace

std::optional<std::int64_t> FindInt(std::string_view key) {
    const SettingsJson value = PerRun<Store>().Find(key);
    return value.is_number_integer() ? std::optional{value.get<std::int64_t>()} : std::nullopt;
}

std::optional<std::string> FindText(std::string_view key) {
    const SettingsJson value = PerRun<Store>().Find(key);
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

void SetInt(std::string_view key, std::int64_t value) {
    PerRun<Store>().Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    PerRun<Store>().Set(key, value);
}

}  // namespace engine::StoredSettings
