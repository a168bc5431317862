/*
 * Works out how bonuses in percent change a unit's statistics. AddItems sums named items into
 * slots by code, and ApplyBuff or ApplyDebuff then scales one statistic by its slot.
 */
#include "game/foundation/BuffUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "game/foundation/player/SoldierAttributeInfo.h"

namespace zubg_brannock {
namespace {

// 25 gives 0.25. Zero and negative sums give 0, which leaves the base value as it is.
float Share(int percent) {
    return percent > 0 ? static_cast<float>(percent) * 0.01f : 0;
}

}  // namespace

const engine::OrderedMap<std::string_view, int> BuffUtil::ATTR_NAME_TO_CODE = [] {
    engine::OrderedMap<std::string_view, int> codes;
    for (int code = 0; code < ATTR_COUNT; ++code) codes[ATTR_CODE_TO_NAME[code]] = code;
    return codes;
}();

// A base of 200 with 25 percent becomes 250. The code is not checked and must lie between 0 and 5.
float BuffUtil::ApplyBuff(const UnitAttrs& base, const Buffs& buffs, int code) {
    return base[code] * (1 + Share(buffs[code]));
}

float BuffUtil::ApplyDebuff(const UnitAttrs& base, const Buffs& buffs, int code) {
    return base[code] * (1 - Share(buffs[code]));
}

void BuffUtil::AddItems(Buffs& buffs, const std::vector<AttributeItem>* items) {
    if (!items) return;
    // Names that the table lacks are skipped. Items add up, so hp 10 and hp 15 on an empty slot
    // give 25.
    for (const AttributeItem& item : *items)
        if (const int* code = ATTR_NAME_TO_CODE.Find(item.type))
            buffs[*code] = engine::SaturatingAdd(buffs[*code], item.num);
}

std::string BuffUtil::FormatBuffs(const Buffs* buffs) {
    std::string text;
    for (int code = 0; buffs && code < ATTR_COUNT; ++code) {
        if (code > 0) text += ", ";
        text += engine::Format("{0}={1}%", ATTR_CODE_TO_NAME[code], (*buffs)[code]);
    }
    return text;
}

}  // namespace zubg_brannock
