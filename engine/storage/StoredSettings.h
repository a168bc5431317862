#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Small values in the plain file settings.json of the save folder. Every change is written at once. Only plain values
/// are kept (texts, numbers, true, false, null): a list or an object, however deep, is dropped with a warning, and the
/// file is written again without it at once. A file that does not hold a JSON object counts as empty, and a value of
/// the wrong type as missing. One that cannot be read at all (no plain file, too large, not allowed, a link to
/// nothing) is left as it is, and the values hold for the run only.
namespace engine::StoredSettings {

std::optional<std::int64_t> FindInt(std::string_view key);
std::optional<std::string> FindText(std::string_view key);
void SetInt(std::string_view key, std::int64_t value);
void SetText(std::string_view key, std::string_view value);

}  // namespace engine::StoredSettings
