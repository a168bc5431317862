/*
 * Builds a two-layer bar and keeps it floating over a unit. Create instantiates the template and
 * starts the fade, attaching looks up the two images, and Show then sets their fills and moves the
 * bar. Dye and Show use those images, so they work only once the component is attached.
 */
#include "game/battle/effects/HitPointBar.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace zubdemo::vorn {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kTrailingFactor = 0.2f;
constexpr float kHeightAboveUnit = 5.2f;
constexpr Color kTrailingColor{0, 0, 0, 1};
constexpr Color kEnemyColor{1, 0, 0, 1};
constexpr Color kPlayerColor{0, 1, 0, 1};

}  // namespace

REGISTER_COMPONENT(HitPointBar);

HitPointBar* HitPointBar::Create(Template origin, SceneObject* parent) {
    SceneObject* bar = origin.Instantiate(parent);
    bar->SetSiblingIndex(0);
    auto* group = bar->RequireComponent<CanvasGroup>();
    group->SetAlpha(0);
    Tweens::Fade(group, 1, kFadeInSeconds);
    return bar->RequireComponent<HitPointBar>();
}

void HitPointBar::OnAttached() {
    trailing_ = Owner()->Require<Image>("Trailing");
    fill_ = Owner()->Require<Image>("Fill");
}

void HitPointBar::Dye(bool isEnemy) {
    trailing_->SetColor(kTrailingColor);
    fill_->SetColor(isEnemy ? kEnemyColor : kPlayerColor);
}

void HitPointBar::Show(float fraction, Vec3 unitPosition) {
    // Each call closes a fifth of the remaining gap: on a drop from 1 to 0.5 the trailing fill
    // goes 0.9, 0.82, 0.756. Its pace therefore depends on how often Show is called.
    trailing_->SetFillAmount(Lerp(trailing_->FillAmount(), fraction, kTrailingFactor));
    fill_->SetFillAmount(fraction);
    const UiRect* area = UiRect::Of(Owner()->Parent());
    Owner()->SetLocalPosition({area->WorldToLocal(unitPosition + kUp * kHeightAboveUnit, Camera::Main()), 0});
}

}  // namespace zubdemo::vorn
