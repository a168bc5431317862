#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/EngineTypes.h"

class CameraMultiTargetObjective;

/// The battle camera's rig. It slides the camera along a fixed viewing direction so that the box around all tracked
/// objects fits the view.
class CameraMultitarget : public Component {
public:
    using TargetList = std::vector<Ref<CameraMultiTargetObjective>>;

    /// The main camera's rig; null when there is none.
    static CameraMultitarget* OfMainCamera();

    TargetList& TargetObjects() { return targetObjects; }
    void SetTargetObjects(TargetList targets) { targetObjects = std::move(targets); }
    /// The unit box at the origin when nothing is tracked.
    Bounds GetElementsBounds() const;
    /// Shakes at full strength for `time` seconds, and then dies away.
    void Shake(float amount, float time);
    /// Tweens the camera's field of view.
    Tween ZoomTo(float fieldOfView, float seconds);

    void Describe(Fields& fields) override;

    /// Looks from the side at the line through the first two targets.
    bool useLateralAlignedView = false;
    /// Turns the viewing direction, in degrees.
    Vec3 orbitRotation;
    /// Added to the point looked at; with `useScreenSpace`, that point itself.
    Vec3 focusOffset;
    bool useScreenSpace = false;
    float minDistanceToTarget = 10;
    float maxDistanceToTarget = 100;
    /// A margin, in percent of the field of view. Too large a one pins the camera at its least distance.
    float screenSafeArea = 200;
    /// Per second. A negative one holds the camera in place.
    float positionInterpolationSpeed = 5;
    float targetInterpolationSpeed = 2;
    float orthographicSafeAreaMulti = 4;
    /// Roll, in degrees.
    float additionalZRotation = 0;
    bool useConstantFocusSpeed = false;
    /// The camera moves but does not turn.
    bool keepCameraLookAt = false;

    // Nothing uses these yet.
    void RemoveSoldier() {}
    float focusSpeed = 0.1f;
    float extraSpeed = 1;
    float shakeTime = 0;
    Vec3 camPosition, scrMin, scrMax, currentPosAt;
    Ref<SceneObject> trtemp;

private:
    static constexpr float shakeFrequencyInterp = 0.05f;
    static constexpr float shakeSmoothing = 0.9f;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CalculateWithCentralBoundingBoxPosition();
    void CalculateWithRelativeScreenSpacePositions();
    float DistanceToFit(float diagonal) const;
    Vec3 ViewingDirection();
    Vec3 Approach(Vec3 from, Vec3 goal, float speed) const;
    void UpdateShake();

    Ref<Camera> camera_;
    TargetList targetObjects;
    Bounds currentBounds;
    Vec3 lookAt, currentLookAt;
    /// Where the camera is heading.
    Vec3 posAt;
    /// From the targets to the camera.
    Vec3 cameraDirection, currentCameraDirection;
    Vec3 pos1, pos2, perpendicular;
    Ray correction;
    Vec3 screenCorrection;

    /// Not the game's stream: a shake must not change a battle.
    RandomStream shakeRandom_;
    Vec3 randV, shakingVector;
    float shakeAmount = 0;
    float shakeTimer = 0;
};
