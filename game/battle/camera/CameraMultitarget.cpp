/*
 * Moves and turns the camera each frame so that it follows the box around the tracked targets. The
 * first frame takes the viewing direction from where the camera stands. After that, each frame
 * eases the point looked at and the camera's goal, adds the shake and sets the position; only then
 * does it turn the camera, since the turn depends on the new position. In screen space mode a
 * further step steers `focusOffset` before the turn.
 */
#include "game/battle/camera/CameraMultitarget.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"

namespace {

/// The share of the way to its goal that the camera covers in a frame.
constexpr float kFollowFactor = 0.25f;
constexpr float kMaxFocusStep = 0.5f;
constexpr float kFarOffScreen = 1e6f;

bool IsTracked(const CameraMultiTargetObjective* target) {
    return target && target->enableTracking;
}

}  // namespace

REGISTER_COMPONENT(CameraMultitarget);

CameraMultitarget* CameraMultitarget::OfMainCamera() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner()->GetComponent<CameraMultitarget>() : nullptr;
}

void CameraMultitarget::Describe(Fields& fields) {
    fields.Optional("useLateralAlignedView", useLateralAlignedView);
    fields.Optional("focusOffset", focusOffset);
    fields.Optional("useScreenSpace", useScreenSpace);
    fields.Optional("minDistanceToTarget", minDistanceToTarget);
    fields.Optional("maxDistanceToTarget", maxDistanceToTarget);
    fields.Optional("screenSafeArea", screenSafeArea);
    fields.Optional("positionInterpolationSpeed", positionInterpolationSpeed);
    fields.Optional("targetInterpolationSpeed", targetInterpolationSpeed);
    fields.Optional("orthographicSafeAreaMulti", orthographicSafeAreaMulti);
    fields.Optional("additionalZRotation", additionalZRotation);
    fields.Optional("useConstantFocusSpeed", useConstantFocusSpeed);
    fields.Optional("keepCameraLookAt", keepCameraLookAt);
}

void CameraMultitarget::OnCreated() {
    camera_ = Owner()->RequireComponent<Camera>();
}

// The camera's starting place relative to the box sets the direction kept from then on. With
// nothing tracked yet, that is the direction from the origin. Any `orbitRotation` set earlier is
// lost.
void CameraMultitarget::OnFirstFrame() {
    posAt = Owner()->Position();
    lookAt = currentLookAt = GetElementsBounds().Center();
    cameraDirection = Normalized(posAt - lookAt);
    orbitRotation = {};
}

void CameraMultitarget::OnFrame() {
    CalculateWithCentralBoundingBoxPosition();
    if (useScreenSpace) CalculateWithRelativeScreenSpacePositions();
    const Vec3 focus = useScreenSpace ? focusOffset : currentLookAt + focusOffset;
    if (!keepCameraLookAt) Owner()->LookAt(focus + shakingVector);
    // The roll follows LookAt, which would overwrite it.
    Owner()->SetRotation(Owner()->Rotation() * AngleAxis(additionalZRotation, kForward));
}

// Replaces a running shake instead of adding to it.
void CameraMultitarget::Shake(float amount, float time) {
    shakeAmount = amount;
    shakeTimer = time;
}

Tween CameraMultitarget::ZoomTo(float fieldOfView, float seconds) {
    Camera* camera = camera_;
    // Ends an earlier zoom, so that two tweens do not write the field of view at once.
    Tweens::KillAll(camera);
    return Tweens::Property(
        camera, [camera] { return camera->fieldOfView; }, [camera](float value) { camera->fieldOfView = value; },
        fieldOfView, seconds);
}

// The first tracked target starts the box, which keeps the origin out of it. That target counts
// with its object's position and its renderer's size, the later ones with their renderer's bounds.
Bounds CameraMultitarget::GetElementsBounds() const {
    std::optional<Bounds> box;
    for (const CameraMultiTargetObjective* target : targetObjects) {
        if (!IsTracked(target)) continue;
        if (box)
            box->Include(target->WorldBounds());
        else
            box = Bounds::Around(target->Owner()->Position(), target->WorldBounds().Size());
    }
    return box.value_or(Bounds::Around({}, Vec3{1}));
}

void CameraMultitarget::CalculateWithCentralBoundingBoxPosition() {
    currentBounds = GetElementsBounds();
    lookAt = currentBounds.Center();
    const float diagonal = glm::length(currentBounds.Size());
    currentCameraDirection = Euler(orbitRotation) * ViewingDirection();

    currentLookAt = Approach(currentLookAt, lookAt, targetInterpolationSpeed);
    const Vec3 goal = currentLookAt + currentCameraDirection * DistanceToFit(diagonal);
    posAt = Approach(posAt, goal, positionInterpolationSpeed);
    // A diagonal of 20 with the default margin settings gives 20 / 2 + 200 / 4 = 60.
    if (camera_->orthographic) camera_->orthographicSize = diagonal / 2 + screenSafeArea / orthographicSafeAreaMulti;

    UpdateShake();
    // A second smoothing on top of Approach: each frame covers a quarter of the way to `posAt`.
    // The shake is added only here, so `posAt` stays free of it.
    Owner()->SetPosition(Lerp(Owner()->Position(), posAt, kFollowFactor) + shakingVector);
}

void CameraMultitarget::CalculateWithRelativeScreenSpacePositions() {
    // Screen positions depend on where the camera points, so it must face the targets before they
    // are measured.
    Owner()->LookAt(currentLookAt);
    float lowest = kFarOffScreen, highest = -kFarOffScreen;
    for (const CameraMultiTargetObjective* target : targetObjects) {
        if (!IsTracked(target)) continue;
        const float y = camera_->WorldToScreen(target->Owner()->Position()).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }

    const Vec2 middle{Screen::Width() / 2, Screen::Height() / 2};
    // Aims below the middle by half the targets' spread. On a screen 1080 high, with targets at
    // 300 and 700, the ray goes through 540 - 200 = 340.
    correction = camera_->ScreenRay({middle.x, middle.y - (highest - lowest) / 2});
    screenCorrection = correction.At(glm::distance(Owner()->Position(), currentLookAt));
    // Moves by at most half a unit per frame, so the view does not jump.
    focusOffset = MoveTowards(focusOffset, screenCorrection, kMaxFocusStep);
}

// Half the diagonal over the sine of half the usable angle, kept within the two distance limits.
// At a margin of 200 percent the usable angle is negative, and so is the fitting distance, which
// leaves `minDistanceToTarget`.
float CameraMultitarget::DistanceToFit(float diagonal) const {
    const float vertical = camera_->fieldOfView;
    const float halfHorizontal = std::atan(std::tan(vertical * kDegToRad / 2) * camera_->Aspect()) * kRadToDeg;
    const float usable = std::min(vertical, halfHorizontal) - screenSafeArea / 100 * vertical;
    const float fitting = diagonal / 2 / std::sin(usable * kDegToRad / 2);
    return std::max(minDistanceToTarget, std::min(fitting, maxDistanceToTarget));
}

// The lateral direction is level and at right angles to the line between the first two targets.
// For targets at (0, 0, 0) and (4, 0, 0) it is (0, 0, 1); swapping them puts the camera on the
// other side.
Vec3 CameraMultitarget::ViewingDirection() {
    if (!useLateralAlignedView || targetObjects.size() < 2) return cameraDirection;
    pos1 = targetObjects[0]->Owner()->Position();
    pos2 = targetObjects[1]->Owner()->Position();
    perpendicular = Normalized(glm::cross(pos2 - pos1, kUp));
    return perpendicular;
}

// `speed` means units per second at constant speed, and otherwise a share of the remaining way: 5
// over a frame of 0.02 seconds covers a tenth of it.
Vec3 CameraMultitarget::Approach(Vec3 from, Vec3 goal, float speed) const {
    const float step = speed * Time::Delta();
    return useConstantFocusSpeed ? MoveTowards(from, goal, step) : Lerp(from, goal, step);
}

void CameraMultitarget::UpdateShake() {
    shakeTimer -= Time::Delta();
    randV = Vec3{shakeRandom_.Value(), shakeRandom_.Value(), shakeRandom_.Value()} - 0.5f;
    // The fading goes by frames, not seconds: once the time is up, each frame takes off 5 percent,
    // so 1 becomes 0.95 and then 0.9025.
    if (shakeTimer < 0) shakeAmount = Lerp(shakeAmount, 0.f, shakeFrequencyInterp);
    shakingVector = Lerp(shakingVector, randV, shakeSmoothing) * shakeAmount;
}
