/*
 * Places the guide's hand, mask and texts over elements of the user interface and objects of the
 * field. World positions are first converted into the coordinates of the guide's frame, by
 * PlaceOver for field objects and through the frame's own transform for an element's corners. The
 * results go to guideEnv, which does the showing and so must be set before anything is pointed at.
 */
#include "game/guide/GuideController.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle/StartBattleArrow.h"
#include "game/economy/altar/AltarItem.h"
#include "game/guide/GuideEnv.h"
#include "game/screens/common/Toolkit.h"

namespace zubg_brannock::guide {
namespace {

using zubdemo::vorn::BattleController;

constexpr const char* types[] = {"D_Guide_ten", "D_Guide_eleven", "D_Guide_twelve"};
/// In heights of the element.
constexpr float kWellAbove = 1.5f;

// In canvas units.
constexpr float TextHigh = 200;
constexpr float kScreenMargin = 12;
constexpr float kHandLength = 110;

}  // namespace

void GuideController::MaskUIElement(UiRect* element) {
    guideEnv->ActiveMask(element);
}

void GuideController::PointAt(const Button* button, std::string_view term) {
    UiRect* element = UiRect::Of(button->Owner());
    Allow(button);
    MaskUIElement(element);
    ShowHandOn(element);
    ShowDialogAbove(term, element);
}

void GuideController::GuideShopping(UiRect* target, UiRect* dialogTarget) {
    ShowHandOn(target);
    ShowDialogAbove("D_Guide_Six", dialogTarget);
}

void GuideController::ShowHandOn(const UiRect* element) {
    guideEnv->ShowHandInWorld(element->WorldCenter());
}

Vec2 GuideController::PlaceOver(Vec3 worldPosition) const {
    return guideEnv->Frame()->WorldToLocal(worldPosition, battleCam);
}

void GuideController::StartUpgradeFingers(SceneObject* source, SceneObject* target) {
    guideEnv->StartHandAnim(source, target, guideEnv->guideGameCam, guideEnv->Frame(), guideEnv->guideUICam);
}

void GuideController::StartUpgradeFingers(SceneObject* target) {
    tapTarget_ = target;
    const Vec2 place = PlaceOver(target->Position());
    guideEnv->ShowHand(place.x, place.y);
}

void GuideController::StopUpgradeFingers() {
    tapTarget_ = nullptr;
    // Unlike the functions that start the hand, this one may be called while guideEnv is null.
    if (guideEnv) guideEnv->StopHandAnim();
}

void GuideController::ShowDialogAbove(std::string_view term, const UiRect* element) {
    ShowDialogAt(Translate(term), element, kWellAbove);
}

// `height` is 0 at the element's lower edge and 1 at its upper edge, and may exceed 1. The text is
// centred on x = 0, and y is its lower edge.
void GuideController::ShowDialogAt(std::string text, const UiRect* element, float height) {
    const UiRect* frame = guideEnv->Frame();
    const auto corners = element->WorldCorners();
    const Vec3 min = frame->Owner()->InverseTransformPoint(corners[0]);
    const Vec3 max = frame->Owner()->InverseTransformPoint(corners[2]);
    const Vec2 size = guideEnv->trfDialog->Size();

    const float highest = frame->Height() / 2 - kScreenMargin - size.y;
    // In a frame 1280 high, a text 200 high can start at 428 at most. For an element from 400 to
    // 460, a height of 1.5 asks for 490 and gets 428, which is below 460. If the element also
    // reaches into the text's width, the text moves to 400 - 110 - 200 = 90, which leaves the hand
    // its room.
    float y = std::min(std::lerp(min.y, max.y, height), highest);
    const bool coversElement = y < max.y && min.x < size.x / 2 && max.x > -size.x / 2;
    if (coversElement) y = min.y - kHandLength - size.y;
    guideEnv->ShowDialog(std::move(text), 0, y);
}

void GuideController::ShowGuideDialog(std::string text, float delay, Vec3 worldPosition) {
    // The place is worked out now, not when the delay ends.
    dialogDelay_ = After(delay, [this, text = std::move(text), place = PlaceOver(worldPosition)] {
        guideEnv->ShowDialog(text, place.x, place.y);
    });
}

void GuideController::ShowDialogAtArrow(std::string_view term, float delay) {
    SceneObject* tip = BattleController::Instance()->battleArrow->Owner()->Require("TipPoint");
    ShowGuideDialog(Translate(term), delay, tip->Position());
    guideEnv->DialogFollowTarget(tip, battleCam, guideEnv->Frame(), guideEnv->guideUICam);
}

void GuideController::ShowAltarTeachText(int index, bool show) {
    // `index` selects from types without a check, so it must be 0 to 2 when showing; hiding
    // ignores it.
    isUpdateAltarTeachText = show;
    SceneObject* bubble = guideEnv->altarTeachText->Owner();
    bubble->SetActive(show);
    if (show) bubble->GetComponentInChildren<Label>()->SetTerm(types[index]);
}

void GuideController::UpdateAltarTeachText() {
    const AltarItem* altar = BattleController::Instance()->AltarItem_;
    if (!altar) return;
    UiRect* bubble = guideEnv->altarTeachText;
    const Vec2 place = PlaceOver(altar->Owner()->Position());
    // The altar stands at the screen's edge.
    const float reach = (guideEnv->Frame()->Width() - bubble->Width()) / 2 - kScreenMargin;
    // A frame 720 wide and a bubble 200 wide give a reach of 248, so an altar at -300 gets its
    // bubble at -248.
    bubble->SetAnchoredPosition({std::clamp(place.x, -reach, reach), place.y + TextHigh});
}

}  // namespace zubg_brannock::guide
