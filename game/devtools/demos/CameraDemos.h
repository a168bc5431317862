#pragma once

#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"

// The scene "CameraDemo".

/// Shakes the camera rig when its button is clicked.
class TestShake : public Component {
public:
    void Describe(Fields& fields) override;
    void TestCameraShake() const;

    float amount = 1;
    float time = 0.5f;

private:
    void OnCreated() override;
};

/// Hops now and then, and logs how strong a shake each landing would deserve.
class BombShakeController : public Component, public CollisionListener {
public:
    void Describe(Fields& fields) override;
    void OnCollided(SceneObject* other) override;

    float minJumpTime = 2;
    float maxJumpTime = 4;
    float jumpForce = 500;

private:
    void OnFrame() override;

    float timer_ = 0;
};

/// Tries the battle camera out from the keyboard.
class DemoTest : public Component {
public:
    enum class DistanceModel { non, random };

    void Describe(Fields& fields) override;

    Ref<SceneObject> mainCanvas, battleArrow, soldierContainer, battleController;
    DistanceModel distanceModel = DistanceModel::non;
    bool autoRotate = false;

    // Nothing calls this yet.
    void HandleKeys();

private:
    float timer_ = 0;
};
