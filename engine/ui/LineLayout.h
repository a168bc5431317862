#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sets its items one after another along an axis.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : along_(axis), across_(1 - axis) {}

private:
    Vec2 Measure(Items items, Vec2 room) override;
    void Place(Items items, const Rect& block) override;

    int along_;
    int across_;
    bool stretch_ = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace engine
