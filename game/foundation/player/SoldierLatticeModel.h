#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/UnitCategory.h"

/// A soldier on the board or in the waiting queue. A piece shares its record with the player's list.
struct SoldierLatticeModel {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("index", index);
        fields.Optional("category", category);
        fields.Optional("type", type);
        fields.Optional("formation", formation);
        fields.Optional("level", level);
    }
    std::shared_ptr<SoldierLatticeModel> Clone() const { return std::make_shared<SoldierLatticeModel>(*this); }

    int index = 0;  ///< The cell, 0 to 35.
    /// Never follows the type, so every soldier earns what a sword of its level does.
    UnitCategory category = UnitCategory::SwordMan;
    std::string type;
    int formation = 0;
    int level = 0;
};

using SoldierRecord = std::shared_ptr<SoldierLatticeModel>;
using SoldierList = std::vector<SoldierRecord>;

/// A cell of the board. Nothing creates one yet.
struct PlayerLatticeModel {
    std::shared_ptr<PlayerLatticeModel> Clone() const { return std::make_shared<PlayerLatticeModel>(*this); }

    int id = 0;
    int index = 0;
    int isSimple = 0;  ///< 1 when a soldier stands there.
    int isOpen = 0;
};
