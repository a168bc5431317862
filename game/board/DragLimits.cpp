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
    return Vec3{std::clamp(fingerPoint.x, leftx, rightx()), PointHeight, std::clamp(fingerPoint.z, bottomz, topz)} +
           kBesideFinger;
}
