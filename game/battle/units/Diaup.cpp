/*
 * Carries a unit through a jump by moving its local position frame by frame. Init has to run
 * before the first frame, because OnFirstFrame freezes the animation that Init looked up. From
 * then on OnFrame advances the arc and the shadow, and at the landing it gives control back
 * through Entity::BackKnockOut.
 */
#include "game/battle/units/Diaup.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/Entity.h"
#include "game/battle/units/EntityAnim.h"

namespace zubdemo::vorn {
namespace {

constexpr float kGroundSpeed = 10;
constexpr float kGroundLevel = 0.01f;
constexpr float kFaintestShadow = 0.1f;

}  // namespace

void Diaup::Init(Vec3 origin) {
    entity = Owner()->RequireComponent<Entity>();
    anim = entity->anim;
    direction = Normalized(Flattened(Owner()->Position() - origin)) * kGroundSpeed;
}

void Diaup::OnFirstFrame() {
    anim->SetAnimSpeed(0);
    hight = GetHightForDiaup(minHight, maxHight);
    // This is the launch speed that just reaches the peak: a peak of 3 needs sqrt(3 * 150 * 2) =
    // 30.
    speed = std::sqrt(hight * a * -2);
    shadow = Owner()->Require<SpriteRenderer>("Shadow");
    shadowColor = shadow->color;
}

void Diaup::OnFrame() {
    speed += a * Time::Delta();
    lp = Owner()->LocalPosition() + Vec3{direction.x, speed, direction.z} * Time::Delta();
    const bool landed = speed < 0 && lp.y <= kGroundLevel;
    lp.y = std::max(lp.y, kGroundLevel);
    Owner()->SetLocalPosition(lp);
    KeepShadowOnGround();
    if (!landed) return;

    anim->SetAnimSpeed(1);
    entity->BackKnockOut();
    Destroy();
}

void Diaup::KeepShadowOnGround() {
    const float height = lp.y - kGroundLevel;
    shadowColor.a = lp.y > maxHight ? 0 : Lerp(1.f, kFaintestShadow, height / maxHight);
    // The shadow hangs under the unit, so its offset cancels the height, divided by the unit's
    // scale.
    shadowP = {0, (kGroundLevel - height) / Owner()->LocalScale().y, 0};
    shadow->color = shadowColor;
    shadow->Owner()->SetLocalPosition(shadowP);
}

}  // namespace zubdemo::vorn
