#pragma once

#include <array>
#include <string_view>

/// The keys by which tables and saves name the soldier types.
namespace SoldierType {

inline constexpr char kSword[] = "sword";
inline constexpr char kHammer[] = "hammer";
inline constexpr char kGun[] = "gun";
inline constexpr char kBow[] = "bow";
inline constexpr char kMage[] = "mage";
inline constexpr char kKnight[] = "knight";
/// The general, in the unlock table.
inline constexpr char kCommander[] = "commander";

}  // namespace SoldierType

inline constexpr int kMaxSoldierLevel = 5;

/// The order in which bonuses are kept and shown.
struct DataConfiger {
    static constexpr std::array<std::string_view, 6> soldierTypes{SoldierType::kSword, SoldierType::kHammer,
                                                                  SoldierType::kGun,   SoldierType::kBow,
                                                                  SoldierType::kMage,  SoldierType::kKnight};
    static constexpr std::array<std::string_view, 4> attributeType{"atspeed", "hp", "at", "speed"};
};
