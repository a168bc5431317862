/*
 * Builds plain-coloured rectangles out of triangles.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::AddRect(const Rect& area, Color color) {
    // Indices continue from the vertices already there: after 4, the triangles are 4, 5, 6 and 4,
    // 6, 7.
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        AddVertex(area.Min() + area.Size() * corner, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

}  // namespace engine
