/*
 * Fills in a damage number's text and keeps a range circle under its unit, frame by frame.
 */
#include "game/devtools/DebugMarks.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace zubgame::debug {
namespace {

constexpr float kAboveGround = 0.01f;

}  // namespace

REGISTER_COMPONENT(DamageNumber);
REGISTER_COMPONENT(RangeCircle);

void DamageNumber::OnCreated() {
    text_ = Owner()->RequireComponent<Label>();
}

void DamageNumber::SetNum(int num) {
    text_->SetText(std::to_string(num));
}

void RangeCircle::SetTarget(SceneObject* target, float radius) {
    trfTarget = target;
    // Scale equals diameter here: a radius of 3 gives 6.
    Owner()->SetLocalScale(2 * radius);
    // Places the circle now, not a frame later.
    OnFrame();
}

void RangeCircle::OnFrame() {
    if (trfTarget) Owner()->SetPosition(trfTarget->Position() + kUp * kAboveGround);
}

}  // namespace zubgame::debug
