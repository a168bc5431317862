#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

class Batch;

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

/// A band of plain colour through points in world space, turned towards the camera, with mitred corners.
void AddRibbon(Batch& batch, std::span<const RibbonPoint> points, bool closed);

}  // namespace engine
