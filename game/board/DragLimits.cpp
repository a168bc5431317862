/*
 * Converts between a finger on the screen and a dragged piece in the world. HeldPosition goes from
 * finger to piece, and FingerShowingPieceAt goes back.
 */
#include "game/board/DragLimits.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/GameData.h"

namespace {

constexpr float kBoardEdge = 6.7f;
constexpr float kAltarEdge = 11;
const Vec3 kBesideFinger{-1, 0, 1};

}  // namespace

float DragLimits::rightx() {
    return GameData::Instance()->IsAltarModeOpen() ? kAltarEdge : kBoardEdge;
}

Vec3 DragLimits::FingerPoint(const SceneObject* piece, Vec2 touchPosition) {
    const Camera* camera = Camera::Main();
    return camera->ScreenToWorld({touchPosition, camera->WorldToScreen(piece->Position()).z});
}

Vec3 DragLimits::HeldPosition(Vec3 fingerPoint) {
    // The shift follows the clamping, so a piece can float one unit past a limit: a finger at x
    // -10 is clamped to -8.4 and holds the piece at -9.4.
    return Vec3{std::clamp(fingerPoint.x, leftx, rightx()), PointHeight, std::clamp(fingerPoint.z, bottomz, topz)} +
           kBesideFinger;
}

Vec3 DragLimits::SeenAtHeight(Vec3 point, float height, const Camera& camera) {
    return UnderScreenPoint(Vec2{camera.WorldToScreen(point)}, height, camera);
}

Vec3 DragLimits::UnderScreenPoint(Vec2 screenPoint, float height, const Camera& camera) {
    const Ray sight = camera.ScreenRay(screenPoint);
    // From height 20 with a downward slope of -0.5, height 2.5 is reached at 35 along the ray. A
    // level ray has no such point.
    return sight.At((height - sight.origin.y) / sight.direction.y);
}

Vec2 DragLimits::FingerShowingPieceAt(Vec2 seen, const Camera& camera) {
    const Vec3 piece = UnderScreenPoint(seen, PointHeight, camera);
    // The finger's point is as far from the camera as the piece, so it lies in the piece's plane across the view.
    const Vec3 across = camera.Owner()->Forward();
    // Undoes the shift but not the clamping, so the result holds only for fingers within the
    // limits.
    Vec3 finger = piece - kBesideFinger;
    finger.y -= glm::dot(across, finger - piece) / across.y;
    return Vec2{camera.WorldToScreen(finger)};
}
