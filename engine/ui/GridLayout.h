#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sets its items in equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Measure(Items items, Vec2 room) override;
    void Place(Items items, const Rect& block) override;
    Vec2 Pitch(Items items) const { return cell_.value_or(items.front()->Size()) + spacing_; }

    int Columns(int count) const;

    int columns_ = 3;
    /// Spreads the items evenly over the rows that they need, and centres a shorter last row.
    bool balanced_ = false;
    /// The size that every item is given. Without one, the cells are as large as the first item.
    std::optional<Vec2> cell_;
};

}  // namespace engine
