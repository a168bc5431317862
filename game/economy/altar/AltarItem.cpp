/*
 * Runs the altar on the board: its effects, the price that rises on a sale, the tap that opens its
 * screen and the tutorial's tap lesson. OnFrame follows the touch itself, since a tap counts only
 * if it begins and ends on the altar. A sale halts the battle camera until the price has risen or
 * CutSaleShort ends it early, and `t` tells whether that is still under way. The lesson lifts the
 * altar to another layer, and the tap that ends it brings the altar back.
 */
#include "game/economy/altar/AltarItem.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/battle/camera/CameraMultitarget.h"
#include "game/board/DropEffectController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideEnv.h"
#include "game/screens/common/Toolkit.h"

using zubdemo::vorn::BattleController;

namespace {

constexpr float kFlashHeight = 2.3f;
constexpr float kPricePopTime = 0.5f;
constexpr float kPriceRise = 200;
constexpr float kPriceRiseTime = 1;
constexpr float kWideFieldOfView = 30;
constexpr float kZoomOutTime = 1;
constexpr float kHandDelay = 2.5f;

// With guides switched off no lesson step ever matches, so the altar then follows the board's
// ordinary touch rules.
bool IsLessonAt(int step) {
    return GuideController::GuidesEnabled() && PlayerData::Instance()->TeachAltarTime() == step;
}

}  // namespace

REGISTER_COMPONENT(AltarItem);

void AltarItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, AriseObj, IdleObj, DieObj, IdleObj1, DieSoldier, TiggerObj, selfTrans);
    fields.Optional("selfScale", selfScale);
}

void AltarItem::OnEnabled() {
    selfObjs = {AriseObj, IdleObj, DieObj, IdleObj1, DieSoldier, TiggerObj};
    // Clears effects left on from an earlier appearance; the Init effects are switched on again at
    // the end.
    for (SceneObject* effect : selfObjs) effect->SetActive(false);
    Owner()->SetLocalScale(selfScale);
    Owner()->SetPosition(selfTrans);
    anima = Owner()->GetComponent<Animator>();
    if (anima) anima->SetEnabled(true);
    DropEffect = DropEffectController::Instance();
    SetEffectByType(EffectType::Init, true);
}

void AltarItem::SetEffectByType(EffectType type, bool isShow) {
    switch (type) {
        case EffectType::Init: AriseObj->SetActive(isShow); return IdleObj->SetActive(isShow);
        case EffectType::Idle: return;
        case EffectType::drag: return IdleObj1->SetActive(isShow);
        case EffectType::work: return DieSoldier->SetActive(isShow);
        case EffectType::Tigger: return TiggerObj->SetActive(isShow);
        case EffectType::die: return DieObj->SetActive(isShow);
    }
}

void AltarItem::HideSelf() {
    if (!Owner()->IsActive()) return;
    // The flash is a separate copy, so it can go on after the altar has switched itself off. It is
    // made once and reused for later deaths.
    if (!flash) flash = DieObj->Clone(nullptr);
    flash->SetPosition(Owner()->Position() + kUp * kFlashHeight);
    flash->SetActive(true);
    // With an animator, the altar stays until the clip raises the event "AnimaForDie". Without one
    // no event would come, so it is switched off directly.
    anima ? anima->Play("Altar_Die") : AnimaForDie();
}

void AltarItem::OnAnimationEvent(std::string_view name) {
    if (name == "AnimaForDie") AnimaForDie();
}

void AltarItem::AnimaForDie() {
    if (anima) anima->SetEnabled(false);
    Owner()->SetLocalScale(selfScale);
    Owner()->SetActive(false);
}

void AltarItem::ShowSellJadePrice(int price) {
    SetEffectByType(EffectType::work, true);
    SetCameraMultiTargetObjectiveEnable(false);
    DropEffect->ShowAltarPrice(true, price, false);
    // During a rise, a further sale only passes on its price. Starting again would throw the popup
    // back to the altar and set a second pair of tweens against the first.
    if (t) return;

    SceneObject* popup = DropEffect->Owner();
    DropEffect->Follow(Owner()->Position());
    // The altar stands in the world and the popup in the UI, so the height is converted to the
    // popup's parent. Only y is used; x stays as Follow left it. From a y of 120 the popup rises
    // to 320.
    const Vec2 altar = UiRect::Of(popup)->ParentRect()->WorldToLocal(Owner()->Position(), Camera::Main());
    popup->SetLocalPosition({popup->LocalPosition().x, altar.y, 0});
    popup->SetLocalScale(0);
    Tweens::Scale(popup, 1.f, kPricePopTime);
    t = Tweens::LocalMoveY(popup, altar.y + kPriceRise, kPriceRiseTime).OnComplete(this, [this] { EndPriceRise(); });
}

void AltarItem::CutSaleShort() {
    if (t) EndPriceRise();
}

void AltarItem::EndPriceRise() {
    // Stops the growing as well as the rise. A sale cut short in its first half second leaves the
    // popup half grown, which is why the scale is set to 1 next.
    Tweens::KillAll(DropEffect->Owner());
    DropEffect->Owner()->SetLocalScale(1);
    DropEffect->ShowAltarPrice(false, 0, true);
    DropEffect->HideThisObj();
    SetCameraMultiTargetObjectiveEnable(true);
}

void AltarItem::SetCameraMultiTargetObjectiveEnable(bool isEnable) {
    BattleController* battle = BattleController::Instance();
    // The tracked markers, the camera and the rig's travel are halted and released together, so
    // each call with false needs a later one with true. EndPriceRise makes it for a sale.
    for (auto* marker :
         battle->TransformForGetCameraMultiTargetObject->GetComponentsInChildren<CameraMultiTargetObjective>())
        marker->enableTracking = isEnable;
    battle->battleCamera->SetEnabled(isEnable);
    // Picking the piece up stopped the rig's travel; it must get that back too, or it stands still all through the
    // battle.
    battle->SetEnemysCamereFollow(isEnable, /*isPause=*/!isEnable);
    if (isEnable) ZoomOutToTheField();
}

void AltarItem::ZoomOutToTheField() {
    BattleController::Instance()->battleCamera->ZoomTo(kWideFieldOfView, kZoomOutTime);
}

void AltarItem::OnFrame() {
    // Asked again every frame until BeginLesson agrees. `isFingersing` then keeps the lesson from
    // starting twice.
    if (!isFingersing && IsLessonAt(AltarLesson::kTap) && GuideController::Instance()->BeginLesson(Lesson::Altar))
        StartAltarTeachMode2();

    if (IsTouchBeginning() && IsUnderScreenPoint(PlayerDrapScene::TouchPosition())) isClickAltar = istouchdown = true;
    if (PlayerDrapScene::IsTouchUp()) {
        istouchdown = false;
        // The point tested is the last one recorded with the finger down; `istouchdown` is cleared
        // first, so the release frame does not overwrite it. Sliding off the altar before letting
        // go thus cancels the tap, and the exchange forgets the press either way.
        if (std::exchange(isClickAltar, false) && IsUnderScreenPoint(touckDownVe3)) OnPointerClick();
    }
    if (istouchdown) touckDownVe3 = PlayerDrapScene::TouchPosition();
}

bool AltarItem::IsTouchBeginning() const {
    const Touch* touch = Input::FirstTouch();
    // The altar takes no taps during the selling step of the lesson.
    if (!touch || touch->phase != TouchPhase::Began || IsLessonAt(AltarLesson::kSell)) return false;
    // In the lesson the altar stands above the tutorial's mask.
    if (IsLessonAt(AltarLesson::kTap)) return isFingersing && GuideController::Instance()->IsOnScreen();
    return PlayerDrapScene::Instance()->IsTouchDown();
}

bool AltarItem::IsUnderScreenPoint(Vec2 point) const {
    const auto hit = Physics::CastRay(Camera::Main()->ScreenRay(point));
    // The object that the ray meets must carry the tag, so something else standing in front of the
    // altar takes the tap from it.
    return hit && Contains(hit->object->Tag(), kTag);
}

void AltarItem::OnPointerClick() {
    // Leaves before the lesson is touched, so a tap in combat does not use up its step.
    if (BattleController::Instance()->isCombat) return;
    if (IsLessonAt(AltarLesson::kTap)) EndTapLesson();
    ZubUtils::ChangeLayerOfAll(Owner(), Layers::kDefault);
    EventUtil::Send(Msg::kJadeUiAltarOpen);
}

void AltarItem::StartAltarTeachMode2() {
    // Set at once, not with the hand: it lets the altar accept the lesson's tap even before the
    // hand appears.
    isFingersing = true;
    GuideController::Instance()->MaskUIElement(nullptr);
    ZubUtils::ChangeLayer(Owner(), GuideEnv::kLiftedLayer);
    // The handle is kept because the player may tap within these 2.5 seconds. EndTapLesson then
    // kills the timer; otherwise the hand and the text would appear after the lesson was over.
    clickAltarTween = After(kHandDelay, [this] {
        GuideEnv::isAltarTeach = true;
        GuideController::Instance()->StartUpgradeFingers(Owner());
        GuideController::Instance()->ShowAltarTeachText(2, true);
    });
}

void AltarItem::EndTapLesson() {
    // Once the step has moved on, later touches go through the board's own check again instead of
    // the lesson's.
    PlayerData::Instance()->SetTeachAltarTime(AltarLesson::kBuy);
    clickAltarTween.Kill();
    GuideController* guide = GuideController::Instance();
    guide->ShowAltarTeachText(2, false);
    guide->guideEnv->altarTrachObj->SetActive(false);
    guide->StopUpgradeFingers();
    GuideEnv::isAltarTeach = false;
    guide->guideEnv->DisableMask();
}
