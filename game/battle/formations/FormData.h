#pragma once

#include <vector>

#include "game/foundation/Singleton.h"
#include "game/foundation/UnitCategory.h"

// Random formations for demonstrations. The game's armies come from maps and from the board instead.
namespace zubdemo::vorn {

struct FormCell {
    UnitCategory unitCategory = UnitCategory::SwordMan;
    int level = 0;
    int col = 0;
    int row = 0;
};

/// A grid of which some cells hold a unit.
struct FormData {
    /// Fills about two thirds of a grid of 6 or 7 by 6 or 7.
    void InitRandom();
    /// The same units on the same cells, shuffled.
    FormData RandomShift() const;

    int formRows = 0;
    int formCols = 0;
    std::vector<FormCell> cells;
};

/// Keeps a random formation and the shuffle of it that comes next.
class FormationShifter : public Singleton<FormationShifter> {
public:
    void InitData();
    void ResetNextPlayerForm() { nextPlayerForm = currPlayerForm.RandomShift(); }

    FormData currPlayerForm;
    FormData nextPlayerForm;
};

}  // namespace zubdemo::vorn
