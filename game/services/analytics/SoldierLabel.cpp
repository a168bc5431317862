/*
 * Translates a soldier type's id into a fixed English label by comparing it with the known ids.
 */
#include "game/services/analytics/SoldierLabel.h"

std::string SoldierLabel(std::string_view type) {
    if (type == "hammer") return "Axeman";
    if (type == "gun") return "Spearman";
    if (type == "bow") return "Archer";
    if (type == "mage") return "Magician";
    if (type == "knight") return "Paladin";
    // "sword" has no test of its own and ends here too.
    return "Swordman";
}
