#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through a list of points, turned towards the camera.
class LineRenderer : public Renderer {
public:
    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;
    /// In world units.
    float width = 0.1f;
    Color color;
};

}  // namespace engine
