#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

bool Overlap(const ColliderShape& a, const ColliderShape& b);

/// Where the ray enters the shape; nothing when it misses it, or starts inside.
std::optional<float> DistanceAlongRay(const Ray& ray, const ColliderShape& shape);

}  // namespace engine
