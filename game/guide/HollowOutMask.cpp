/*
 * Draws a dark sheet with one rectangular hole and decides which touches it catches. SetTarget
 * measures the element into two corners, and a change in them marks the mesh for rebuilding.
 * Touches are tested against the element itself, not against those stored corners.
 */
#include "game/guide/HollowOutMask.h"

#include "engine/scene/SceneObject.h"

namespace zubg_brannock::guide {

REGISTER_COMPONENT(HollowOutMask);

void HollowOutMask::SetTarget(UiRect* target) {
    _target = target;
    _RefreshView();
}

void HollowOutMask::_RefreshView() {
    if (!_target) return _SetTarget({}, {});
    // The target's canvas stands elsewhere along z, but has the same x and y.
    const auto corners = _target->WorldCorners();
    // Corners 0 and 2 are opposite ones, enough to describe an upright rectangle.
    _SetTarget(Owner()->InverseTransformPoint(corners[0]), Owner()->InverseTransformPoint(corners[2]));
}

void HollowOutMask::_SetTarget(Vec3 min, Vec3 max) {
    // Setting the same hole again costs no rebuild.
    if (min == _targetMin && max == _targetMax) return;
    _targetMin = min;
    _targetMax = max;
    MarkMeshDirty();
}

bool HollowOutMask::CatchesTouchAt(Vec2 screenPoint, const Camera*) const {
    return !_target || !_target->ContainsScreenPoint(screenPoint);
}

void HollowOutMask::BuildMesh(UiMesh& mesh) const {
    if (_targetMin == Vec3{} && _targetMax == Vec3{}) return Graphic::BuildMesh(mesh);
    const auto addCorners = [&](Vec2 min, Vec2 max) {
        for (const Vec2 corner : {Vec2{min.x, max.y}, max, Vec2{max.x, min.y}, min}) mesh.AddVertex(corner, GetColor());
    };
    // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, both clockwise from the top
    // left.
    const Rect outer = Rectangle()->LocalRect();
    addCorners({outer.x, outer.y}, {outer.x + outer.width, outer.y + outer.height});
    addCorners(Vec2{_targetMin}, Vec2{_targetMax});
    constexpr int kCorners = 4;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Each side is a quad of two triangles: corner 0 gives 4,0,1 and 4,1,5, and corner 3 wraps
        // round to 7,3,0 and 7,0,4.
        const int next = (corner + 1) % kCorners;
        mesh.AddTriangle(kCorners + corner, corner, next);
        mesh.AddTriangle(kCorners + corner, next, kCorners + next);
    }
}

}  // namespace zubg_brannock::guide
