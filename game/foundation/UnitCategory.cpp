/*
 * Converts unit categories to names and reads them from JSON. Both directions share kNames, whose
 * order must match the enum, shifted by one because Invalid is -1.
 */
#include "game/foundation/UnitCategory.h"

#include "engine/scene/Fields.h"

namespace zubdemo::vorn {
namespace {

constexpr int kFirst = static_cast<int>(UnitCategory::Invalid);
constexpr std::string_view kNames[] = {"Invalid", "SwordMan", "Axe", "Spearman", "Archer", "Mage", "Paladin"};

}  // namespace

std::string_view UnitCategoryName(UnitCategory category) {
    const int number = static_cast<int>(category);
    // Archer is 3 and reads kNames[3 + 1]. Numbers outside the range, such as -1 or 6, give
    // "Invalid".
    return number >= 0 && number < kUnitCategoryCount ? kNames[number - kFirst] : kNames[0];
}

void ReadJson(const engine::JsonNode& node, UnitCategory& value) {
    // "Axe" stands at index 2 and becomes 2 - 1 = 1.
    const int number = node.IsNumber() ? node.AsInt() : engine::Fields::IndexOf(node, kNames) + kFirst;
    // Lets -1 through, so content may state Invalid outright.
    if (number < kFirst || number >= kUnitCategoryCount) node.Fail("expected a unit category");
    value = static_cast<UnitCategory>(number);
}

}  // namespace zubdemo::vorn
