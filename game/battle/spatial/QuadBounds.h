#pragma once

#include "engine/core/Math.h"

namespace zublib::quadtree {

/// An upright rectangle of a quadtree's plane; (x, y) is its lower left corner.
struct QuadBounds {
    float x = 0, y = 0, width = 0, height = 0;

    /// The square of that side around a world position, seen from above.
    static QuadBounds Around(engine::Vec3 position, float side) {
        return {position.x - side / 2, position.z - side / 2, side, side};
    }

    engine::Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Rectangles that only touch do not intersect.
    bool Intersect(const QuadBounds& another) const {
        // No short cuts: this is the battle's hottest test, and its outcome is too random for branches.
        return (x < another.x + another.width) & (another.x < x + width) & (y < another.y + another.height) &
               (another.y < y + height);
    }
    /// Edges included.
    bool Contains(engine::Vec2 pt) const { return pt.x >= x && pt.x <= x + width && pt.y >= y && pt.y <= y + height; }
    bool Contains(const QuadBounds& another) const {
        return Contains(engine::Vec2{another.x, another.y}) &&
               Contains(engine::Vec2{another.x + another.width, another.y + another.height});
    }
};

}  // namespace zublib::quadtree
