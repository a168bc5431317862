#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/EngineTypes.h"

struct SoldierAttributeInfo;

/// Texts and pictures that several screens show alike.
namespace Captions {

/// "LV.3".
std::string Level(int level);
/// A sum of coins or jade, shortened when it is long.
std::string Amount(double amount);
/// The word for coins, alone.
std::string Coins();
/// An empty text hides the label.
void ShowOrHide(Label* label, std::string text);
void ShowSoldier(std::string_view type, Image* icon, Label* name);
/// One bonus to a label, in the record's order: white while it is 0, and green above.
void ShowBonuses(const SoldierAttributeInfo& info, std::initializer_list<Label*> labels);

}  // namespace Captions
