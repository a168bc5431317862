#include "game/guide/DragTarget.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleController.h"
#include "game/board/DragLimits.h"
#include "game/board/DropEffectController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideEnv.h"

namespace {

constexpr float kFirstHandDelay = 2;
constexpr float kFlyBackTime = 0.5f;
/// Shown, but never paid.
constexpr int kPrice = 10;
constexpr int kStars = 1;

AltarItem* Altar() {
    return zubdemo::vorn::BattleController::Instance()->AltarItem_;
}

}  // namespace

REGISTER_COMPONENT(DragTarget);

void DragTarget::OnFirstFrame() {
    DropEffect = DropEffectController::Instance();
    cam = Camera::Main();
    oldPosition = Owner()->Position();
    if (!Altar()) return;
    Altar()->SetEffectByType(AltarItem::EffectType::drag, true);
    beforeHand_ = After(kFirstHandDelay, [this] { StartFingers(Owner(), Altar()->Owner()); });
}

/// Unlike on the board, the user interface does not count: the piece stands above the mask.
bool DragTarget::IsTouchDown() {
    const Touch* touch = Input::FirstTouch();
    return touch && touch->phase == TouchPhase::Began && GuideController::Instance()->IsOnScreen();
}

void DragTarget::OnFrame() {
    if (IsTouchDown()) TryPickUp();
    if (isDrag) PlayerDrapScene::IsTouchUp() ? LetGo() : FollowFinger();
}

void DragTarget::TryPickUp() {
    // Only what is lifted, or a soldier in the dark behind the piece might be in the way.
    const auto hit = Physics::CastRay(cam->ScreenRay(PlayerDrapScene::TouchPosition()), Physics::kUnlimited,
                                      LayerMask::Of({GuideEnv::kLiftedLayer}));
    if (!hit || !Contains(hit->object->Tag(), kTag)) return;
    ZubUtils::ChangeLayerOfAll(DropEffect->Owner(), Layers::Named(GuideEnv::kLiftedLayer));
    isDrag = true;
    StopFingers();
}

void DragTarget::FollowFinger() {
    Owner()->SetPosition(DragLimits::HeldPosition(DragLimits::FingerPoint(Owner(), PlayerDrapScene::TouchPosition())));
    // Aimed with like a soldier: the piece floats beside the finger, so the mouse pointer must not stand there too.
    // In the step in which the finger comes up, the pointer is wanted back.
    if (!Input::FirstTouch()->IsOver()) Input::HideCursorThisStep();
    DropEffect->Follow(Owner()->Position());
    DropEffect->ShowAltarPrice(true, kPrice, true);
    DropEffect->ShowStarsEffect(true, kStars);
}

void DragTarget::LetGo() {
    isDrag = false;
    DropEffect->ShowAltarPrice(false, 0, true);
    DropEffect->ShowStarsEffect(false, kStars);
    if (collderObj) return Sell();
    beforeHand_ = Tweens::Move(Owner(), oldPosition, kFlyBackTime).OnComplete(this, [this] {
        StartFingers(Owner(), Altar()->Owner());
    });
}

void DragTarget::Sell() {
    Altar()->SetEffectByType(AltarItem::EffectType::drag, false);
    ZubUtils::ChangeLayerOfAll(DropEffect->Owner(), Layers::kUi);
    Altar()->ShowSellJadePrice(kPrice);
    GuideController::Instance()->ShowAltarTeachText(1, true);
    GuideEnv::isAltarTeach = false;
    PlayerData::Instance()->SetTeachAltarTime(AltarLesson::kTap);
    Owner()->Destroy();
}

void DragTarget::StartFingers(SceneObject* start, SceneObject* target) {
    GuideEnv::isAltarTeach = true;
    GuideController::Instance()->StartUpgradeFingers(start, target);
    GuideController::Instance()->ShowAltarTeachText(0, true);
}

void DragTarget::StopFingers() {
    beforeHand_.Kill();
    GuideController::Instance()->StopUpgradeFingers();
}

void DragTarget::OnTriggerEntered(SceneObject* other) {
    if (Contains(other->Tag(), AltarItem::kTag)) collderObj = other;
}

void DragTarget::OnTriggerLeft(SceneObject* other) {
    if (other == collderObj.Get()) collderObj = nullptr;
}
