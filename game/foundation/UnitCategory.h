#pragma once

#include <string_view>

namespace engine {
class JsonNode;
}

namespace zubdemo::vorn {

enum class UnitCategory { Invalid = -1, SwordMan, Axe, Spearman, Archer, Mage, Paladin };

inline constexpr int kUnitCategoryCount = 6;

/// The enumerator's name.
std::string_view UnitCategoryName(UnitCategory category);
/// Content writes the enumerator's name or its number.
void ReadJson(const engine::JsonNode& node, UnitCategory& value);

}  // namespace zubdemo::vorn

using zubdemo::vorn::kUnitCategoryCount;
using zubdemo::vorn::UnitCategory;
