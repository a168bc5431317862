#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Triangles of plain colour, in a graphic's own space.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Color color;
    };

    void Clear() { vertices.clear(), indices.clear(); }
    void AddVertex(Vec2 position, Color color) { vertices.push_back({position, color}); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void AddRect(const Rect& area, Color color);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
