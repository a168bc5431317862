#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("columns", columns_);
    fields.Optional("cell", cell_);
    fields.Check(columns_ > 0, "expected at least one column");
}

Vec2 GridLayout::Measure(Items items, Vec2 /*room*/) {
    if (cell_)
        for (UiRect* item : items) item->SetSize(*cell_);
    const int count = static_cast<int>(items.size());
    return Vec2(std::min(count, columns_), (count - 1) / columns_ + 1) * Pitch(items) - spacing_;
}

void GridLayout::Place(Items items, const Rect& block) {
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vec2 offset = Vec2(i % columns_, i / columns_) * Pitch(items);
        PlaceTopLeft(*items[i], {block.x + offset.x, block.Max().y - offset.y});
    }
}

}  // namespace engine
