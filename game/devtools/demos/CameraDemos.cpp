/*
 * Tries camera effects by hand. One component shakes the main camera's rig on a button click;
 * another throws its body upwards at random intervals and only logs a shake strength, without
 * shaking anything. The third turns key presses into changes of the formations, the fog, two scene
 * objects and the rig's distance and orbit.
 */
#include "game/devtools/demos/CameraDemos.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/battle/camera/CameraMultitarget.h"
#include "game/devtools/demos/Leftovers.h"

namespace {

/// A landing this close to the next jump is not reported.
constexpr float kQuietTime = 0.5f;
constexpr float kShakeReach = 200;

// Added once per call and not scaled by time: 60 calls a second turn the orbit by 30 degrees a
// second.
constexpr float kOrbitDegreesPerFrame = 0.5f;
constexpr float kDistanceStep = 10;
constexpr float kFarDistance = 200;

bool Pressed(char key) {
    return Input::WasPressed(Key{key});
}

// The objects come from optional fields, so a scene that leaves one out simply ignores its key.
void FlipOn(char key, SceneObject* object) {
    if (object && Pressed(key)) object->SetActive(!object->IsActive());
}

}  // namespace

REGISTER_COMPONENT(TestShake);
REGISTER_COMPONENT(BombShakeController);
REGISTER_COMPONENT(DemoTest);

void TestShake::Describe(Fields& fields) {
    fields.Optional("amount", amount);
    fields.Optional("time", time);
}

void TestShake::OnCreated() {
    if (auto* button = Owner()->GetComponent<Button>()) button->onClick.Connect(this, [this] { TestCameraShake(); });
}

void TestShake::TestCameraShake() const {
    if (CameraMultitarget* rig = CameraMultitarget::OfMainCamera()) rig->Shake(amount, time);
}

void BombShakeController::Describe(Fields& fields) {
    fields.Optional("minJumpTime", minJumpTime);
    fields.Optional("maxJumpTime", maxJumpTime);
    fields.Optional("jumpForce", jumpForce);
}

void BombShakeController::OnFrame() {
    // The timer starts at 0, so the first frame already hops; after that the default pause is 2 to
    // 4 seconds.
    timer_ -= Time::Delta();
    if (timer_ > 0) return;
    timer_ = Random::Range(minJumpTime, maxJumpTime);
    Owner()->RequireComponent<RigidBody>()->AddForce(kUp * jumpForce);
}

void BombShakeController::OnCollided(SceneObject* /*other*/) {
    if (timer_ <= kQuietTime) return;
    // The strength falls linearly with the distance to the camera: 50 away gives 1 - 50 / 200 =
    // 0.75, and from 200 on the clamp holds it at 0.
    const float distance = glm::distance(Owner()->Position(), Camera::Main()->Owner()->Position());
    Log::Info("{0} {1}", distance, Clamp01(1 - distance / kShakeReach));
}

void DemoTest::Describe(Fields& fields) {
    fields.Optional("mainCanvas", mainCanvas);
    fields.Optional("battleArrow", battleArrow);
    fields.Optional("soldierContainer", soldierContainer);
    fields.Optional("battleController", battleController);
    fields.Choice("distanceModel", distanceModel, {"non", "random"});
    fields.Optional("autoRotate", autoRotate);
}

/// P and E: the next formation of each side. F: fog. 1 to 8 and 9: the distance. A, C: arrow and canvas. O: orbit.
void DemoTest::HandleKeys() {
    // Both indexes start at -1, so the first press gives 0.
    if (Pressed('p')) ++TestConfig::Instance()->PlayerFormIndex;
    if (Pressed('e')) ++TestConfig::Instance()->EnemyFormIndex;
    if (Pressed('f')) Camera::Main()->fog = !Camera::Main()->fog;
    FlipOn('a', battleArrow);
    FlipOn('c', mainCanvas);

    CameraMultitarget* rig = CameraMultitarget::OfMainCamera();
    for (char key = '1'; key <= '8'; ++key)
        if (Pressed(key)) rig->maxDistanceToTarget = kDistanceStep * static_cast<float>(key - '0');
    if (Pressed('9')) rig->maxDistanceToTarget = kFarDistance;
    if (Pressed('o')) autoRotate = !autoRotate;
    if (autoRotate) rig->orbitRotation.y += kOrbitDegreesPerFrame;

    // The mode is tested first, so the timer runs down only in random mode. There a new distance
    // replaces the one a digit key has set, at once and then every 3 to 6 seconds.
    if (distanceModel != DistanceModel::random || (timer_ -= Time::Delta()) > 0) return;
    timer_ = Random::Range(3.f, 6.f);
    rig->maxDistanceToTarget = Random::Range(30.f, 50.f);
}
