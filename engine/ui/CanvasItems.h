#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;

/// One thing on a canvas, with what it inherits from the objects above it.
struct CanvasItem {
    /// One of these two is set.
    Graphic* graphic = nullptr;
    Renderer* nested = nullptr;

    Color tint;
    /// In world x and y.
    std::optional<Rect> clip;
    /// In world space: the pressed look of the controls above it.
    Mat4 press;
    bool blocksTouches = true;
};

/// Without any area when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);

/// What the canvas's camera sees of it, in drawing order. Drawing and hit tests share this, so they cannot disagree.
std::vector<CanvasItem> CollectCanvasItems(const Canvas& canvas);

}  // namespace engine
