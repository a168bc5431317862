/*
 * Moves a coin through two phases. First a rigid body carries it under gravity applied here at
 * each physics step; then, after the delay, the body is removed, the coin becomes a child of the
 * target and tweens take it to its place, where it shrinks and destroys itself. `noPhysics` marks
 * the change and is not reset.
 */
#include "game/screens/gold/GoldItem.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/screens/UICamera.h"

namespace {

constexpr float kGrowth = 4;
constexpr float kGrowTime = 1.2f;
constexpr Vec3 kFacingThePlayer{90, 0, 0};
constexpr float kTurnTime = 1.4f;
constexpr float kShortestFlight = 1.1f;
constexpr float kLongestFlight = 1.4f;
constexpr float kVanishTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(GoldItem);

void GoldItem::Describe(Fields& fields) {
    fields.Optional("gravityScale", gravityScale);
}

void GoldItem::OnEnabled() {
    if (noPhysics) return;
    m_rb = EngineExtensions::GetOrAddComponent<RigidBody>(Owner());
    // The engine's gravity is off because OnPhysicsStep applies its own, scaled for this coin;
    // both together would add up.
    m_rb->useGravity = false;
}

void GoldItem::OnPhysicsStep() {
    if (!noPhysics) m_rb->AddAcceleration(kUp * (globalGravity * gravityScale));
}

void GoldItem::Throw(Vec3 impulse) {
    m_rb->AddImpulse(impulse);
}

void GoldItem::StartGoldAnimation(SceneObject* target, Vec2 offset) {
    AfterGameTime(delayTime, [this, target = Ref(target), offset] {
        // The counter may have gone while the coin tumbled; the coin then has nowhere to fly and
        // is removed.
        if (!target) return Owner()->Destroy();
        MoveOntoCanvas(target);
        FlyTo(offset);
    });
}

void GoldItem::MoveOntoCanvas(SceneObject* target) {
    // Set before the body goes, so that no later physics step uses it and enabling the coin again
    // does not add a new one.
    noPhysics = true;
    m_rb->DestroyNow();
    if (auto* collider = Owner()->GetComponent<Collider>()) collider->SetEnabled(false);

    // Converted while the coin still has its place in the 3D scene. Once it is under the target,
    // this local position keeps it at the same spot on the screen.
    const Vec2 place = UiRect::Of(target)->WorldToLocal(Owner()->Position(), Camera::Main(), UICamera::CurrUICamera());
    ZubUtils::ChangeLayerOfAll(Owner(), Layers::kUi);
    Owner()->SetParent(target);
    Owner()->SetLocalPosition({place, 0});
}

void GoldItem::FlyTo(Vec2 offset) {
    const Tween growth = Tweens::Scale(Owner(), Owner()->LocalScale() * kGrowth, kGrowTime);
    Tweens::LocalRotate(Owner(), kFacingThePlayer, kTurnTime);
    Tweens::LocalMove(Owner(), {offset, 0}, Random::Range(kShortestFlight, kLongestFlight))
        .Eased(Ease::InBack)
        .OnComplete(this, [this, growth] {
            // A flight can take 1.1 seconds and the growth takes 1.2, so the growth may still be
            // running and would work against the shrinking.
            growth.Kill();
            Tweens::Scale(Owner(), 0.f, kVanishTime).Eased(Ease::OutExpo).OnComplete(this, [this] {
                Owner()->Destroy();
            });
        });
}
