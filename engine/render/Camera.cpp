/*
 * Keeps the list of a run's enabled cameras and converts between world, viewport and screen
 * points. OnEnabled and OnDisabled maintain the list that Main and All read. The matrices and the
 * point conversions both rest on HalfHeight and Aspect, so a converted point agrees with the drawn
 * picture. Nothing is cached: a changed field, owner or screen size counts from the next call.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Application.h"
#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 9.f / 16;
/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDistance = 1e-5f;

struct RunningCameras {
    std::vector<Camera*> list;
};

/// Half the width and height of the view at that distance.
Vec2 HalfSizeAt(const Camera& camera, float distance) {
    if (std::abs(distance) < kLeastDistance) distance = kLeastDistance;
    // With a fieldOfView of 60 at 9:16, a point 10 away gets a half height of tan(30°) * 10 = 5.77
    // and a half width of 3.25. Distances behind the camera stay negative, which mirrors such
    // points in perspective.
    return Vec2{camera.Aspect(), 1} * camera.HalfHeight() * (camera.orthographic ? 1 : distance);
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    for (Camera* camera : PerRun<RunningCameras>().list)
        if (camera->Owner()->Tag() == "MainCamera") return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = PerRun<RunningCameras>().list;
    // Stable, so that cameras of equal depth keep the order in which they were enabled. Only the
    // copy is sorted; Main still searches in enabling order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Rect Camera::PixelRect() const {
    const Vec2 screen{Screen::Width(), Screen::Height()};
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::HalfHeight() const {
    const float half = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
    // At 9:21 an orthographicSize of 5 is multiplied by 0.5625 / 0.4286 = 1.3125: the half height
    // becomes 6.56, and the half width stays at 2.81, as at 9:16.
    return keepWidth ? half * std::max(1.f, kDesignAspect / Aspect()) : half;
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the owner's turn and
    // place. The owner's scale plays no part.
    const Quat back = glm::conjugate(Owner()->Rotation());
    return ComposeMatrix(back * -Owner()->Position(), back, Vec3{1});
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfSizeAt(*this, nearPlane);
    // The atan turns HalfHeight back into an angle, so that the growth from keepWidth reaches the
    // perspective matrix too.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(2 * std::atan(HalfHeight()), Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(Owner()->Rotation()) * (world - Owner()->Position());
    return {Vec2{local} / HalfSizeAt(*this, local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local{(Vec2{point} * 2.f - 1.f) * HalfSizeAt(*this, point.z), point.z};
    return Owner()->Position() + Owner()->Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 point = WorldToViewport(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2{point} * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld({(Vec2{point} - pixels.Min()) / pixels.Size(), point.z});
}

Ray Camera::ScreenRay(Vec2 point) const {
    // Two depths at one pixel give the direction in both projections: parallel rays when
    // orthographic, spreading ones in perspective.
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, farPlane}) - origin)};
}

void Camera::CopyViewFrom(const Camera& other) {
    Owner()->SetPosition(other.Owner()->Position());
    Owner()->SetRotation(other.Owner()->Rotation());
    viewport = other.viewport;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearPlane = other.nearPlane;
    farPlane = other.farPlane;
    keepWidth = other.keepWidth;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("depth", depth);
    fields.Optional("layers", layers);
    fields.Choice("clear", clear, {"color", "depth", "nothing"});
    fields.Optional("background", background);
    fields.Optional("viewport", viewport);
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("nearPlane", nearPlane);
    fields.Optional("farPlane", farPlane);
    fields.Optional("keepWidth", keepWidth);
    fields.Optional("fog", fog);
    fields.Check(viewport.width > 0 && viewport.height > 0, "expected a viewport with a width and a height");
    fields.Check(fieldOfView > 0 && fieldOfView < 180, "expected a fieldOfView between 0 and 180");
    fields.Check(orthographicSize > 0, "expected an orthographicSize above 0");
    // Perspective needs a near plane above 0, while an orthographic one may lie at or behind the
    // camera.
    fields.Check(nearPlane < farPlane && (orthographic || nearPlane > 0), "expected 0 < nearPlane < farPlane");
}

void Camera::OnEnabled() {
    PerRun<RunningCameras>().list.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(PerRun<RunningCameras>().list, this);
}

}  // namespace engine
