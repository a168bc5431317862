#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

struct AttributeItem;

namespace zubg_brannock {

/// Bonuses in percent, by attribute code.
using Buffs = std::array<int, 6>;
/// A unit's base statistics, by attribute code.
using UnitAttrs = std::array<float, 6>;

/// The six attributes of a unit, and how a bonus in percent changes one. Only positive bonuses count.
struct BuffUtil {
    static constexpr int ATTR_HP = 0;
    static constexpr int ATTR_ATTACK = 1;
    static constexpr int ATTR_ATTACK_SPEED = 2;
    static constexpr int ATTR_ATTACK_RANGE = 3;
    static constexpr int ATTR_SPEED = 4;
    static constexpr int ATTR_DMG_RANGE = 5;
    static constexpr int ATTR_COUNT = 6;

    static constexpr char ATTR_NAME_HP[] = "hp";
    static constexpr char ATTR_NAME_ATTACK[] = "at";
    static constexpr char ATTR_NAME_ATTACK_SPEED[] = "atspeed";
    static constexpr char ATTR_NAME_ATTACK_RANGE[] = "attrange";
    static constexpr char ATTR_NAME_SPEED[] = "speed";
    static constexpr char ATTR_NAME_DAMAGE_RANGE[] = "attscope";

    static constexpr std::array<std::string_view, ATTR_COUNT> ATTR_CODE_TO_NAME{
        ATTR_NAME_HP,           ATTR_NAME_ATTACK, ATTR_NAME_ATTACK_SPEED,
        ATTR_NAME_ATTACK_RANGE, ATTR_NAME_SPEED,  ATTR_NAME_DAMAGE_RANGE};
    static const engine::OrderedMap<std::string_view, int> ATTR_NAME_TO_CODE;

    static float ApplyBuff(const UnitAttrs& base, const Buffs& buffs, int code);
    static float ApplyDebuff(const UnitAttrs& base, const Buffs& buffs, int code);
    /// Adds each item to its attribute's slot. `items` may be null.
    static void AddItems(Buffs& buffs, const std::vector<AttributeItem>* items);
    /// "hp=10%, at=0%, ..."; empty for null.
    static std::string FormatBuffs(const Buffs* buffs);
};

}  // namespace zubg_brannock

using zubg_brannock::Buffs;
using zubg_brannock::BuffUtil;
using zubg_brannock::UnitAttrs;
