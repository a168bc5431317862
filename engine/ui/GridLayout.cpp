/*
 * Arranges items in a grid whose step is the cell size plus the spacing. Measure resizes the items
 * first if a cell size is set, then returns the size of the block; Place receives that block at
 * its aligned position.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("columns", columns_);
    fields.Optional("balanced", balanced_);
    fields.Optional("cell", cell_);
    fields.Check(columns_ > 0, "expected at least one column");
}

// Both divisions round up and need a count of at least 1. For 7 items and columns_ 5 there are 2
// rows, so balancing gives 6 / 2 + 1 = 4 columns.
int GridLayout::Columns(int count) const {
    const int rows = (count - 1) / columns_ + 1;
    return balanced_ ? (count - 1) / rows + 1 : std::min(count, columns_);
}

Vec2 GridLayout::Measure(Items items, Vec2 /*room*/) {
    if (cell_)
        for (UiRect* item : items) item->SetSize(*cell_);
    const int count = static_cast<int>(items.size());
    // Pitch counts a spacing after the last cell too, which is taken off here.
    return Vec2(Columns(count), (count - 1) / columns_ + 1) * Pitch(items) - spacing_;
}

void GridLayout::Place(Items items, const Rect& block) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int columns = Columns(count);
        const int row = i / columns;
        // Empty cells in this row: 7 items in 4 columns leave 8 - 7 = 1 in the second, which moves
        // by half a pitch.
        const int gaps = balanced_ ? std::max((row + 1) * columns - count, 0) : 0;
        const Vec2 offset = (Vec2(i % columns, row) + Vec2(gaps, 0) / 2.f) * Pitch(items);
        PlaceTopLeft(*items[i], {block.x + offset.x, block.Max().y - offset.y});
    }
}

}  // namespace engine
