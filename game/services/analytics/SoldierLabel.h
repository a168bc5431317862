#pragma once

#include <string>
#include <string_view>

/// What analytics calls a soldier type, whatever the player's language. An unknown type counts as the sword.
std::string SoldierLabel(std::string_view type);
