/*
 * Generates a random grid of units and a shuffled variant of it. InitRandom rolls the size and
 * then the cells, while RandomShift works on a copy and leaves its source as it was. InitData must
 * fill the current formation first, because the next one is derived from it.
 */
#include "game/battle/formations/FormData.h"

#include "engine/core/Random.h"
#include "game/foundation/DataConfiger.h"

namespace zubdemo::vorn {
namespace {

constexpr int kMinSide = 6;
constexpr int kMaxSide = 7;
constexpr int kFilledPercent = 65;
constexpr UnitCategory kCategories[] = {UnitCategory::SwordMan, UnitCategory::Paladin, UnitCategory::Axe,
                                        UnitCategory::Archer};

}  // namespace

REGISTER_COMPONENT(FormationShifter);

void FormData::InitRandom() {
    // Range leaves out its upper bound, hence the + 1 that lets 7 be drawn.
    formRows = Random::Range(kMinSide, kMaxSide + 1);
    formCols = Random::Range(kMinSide, kMaxSide + 1);
    cells.clear();
    for (int row = 0; row < formRows; ++row)
        for (int col = 0; col < formCols; ++col)
            if (Random::Range(0, 100) < kFilledPercent)
                cells.push_back({Random::Pick(kCategories), Random::Range(1, kMaxSoldierLevel + 1), col, row});
}

FormData FormData::RandomShift() const {
    FormData shifted = *this;
    // A Fisher-Yates shuffle from the back: cell i swaps with a partner from 0 to i, possibly
    // itself. Only col and row travel, so the set of occupied cells stays the same.
    for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i) {
        FormCell& other = shifted.cells[Random::Range(0, i + 1)];
        std::swap(shifted.cells[i].col, other.col);
        std::swap(shifted.cells[i].row, other.row);
    }
    return shifted;
}

void FormationShifter::InitData() {
    currPlayerForm.InitRandom();
    ResetNextPlayerForm();
}

}  // namespace zubdemo::vorn
