#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Knows the type of every save key, and so lets tools and tests read and write any of them as plain JSON.
namespace SaveCatalogue {

std::vector<std::string_view> Keys();
/// Opens the store if need be, so that it serves before the game boots; does not flush. A record's members may be left
/// out. Throws a ContentError for an unknown key or a value that does not fit the key's type.
void SetJson(std::string_view key, std::string_view json);
/// On one line; none when the store has no such key.
std::optional<std::string> GetJson(std::string_view key);

}  // namespace SaveCatalogue
