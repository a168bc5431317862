/*
 * Serves rows and columns with the same code by indexing vectors with along_ and across_. Measure
 * adds up the lengths and keeps the greatest breadth, and Place walks the items in the same order
 * through the resulting block.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("stretch", stretch_);
}

Vec2 LineLayout::Measure(Items items, Vec2 room) {
    Vec2 block;
    // Spacing lies only between items: three items 10 apart start from 20.
    block[along_] = spacing_[along_] * static_cast<float>(items.size() - 1);
    for (UiRect* item : items) {
        if (stretch_) {
            Vec2 size = item->Size();
            size[across_] = room[across_];
            item->SetSize(size);
        }
        block[along_] += item->Size()[along_];
        block[across_] = std::max(block[across_], item->Size()[across_]);
    }
    return block;
}

void LineLayout::Place(Items items, const Rect& block) {
    // Offsets count rightwards and downwards from the block's top left corner.
    const Vec2 share{align_.point.x, 1 - align_.point.y};
    Vec2 offset;
    for (UiRect* item : items) {
        // Each item is aligned on its own: one 20 broad in a block of 50 moves by 15 at a share of
        // 0.5.
        offset[across_] = (block.Size() - item->Size())[across_] * share[across_];
        PlaceTopLeft(*item, {block.x + offset.x, block.Max().y - offset.y});
        offset[along_] += item->Size()[along_] + spacing_[along_];
    }
}

}  // namespace engine
