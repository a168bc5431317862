/*
 * Gives the tutorial plain calls for its mask, hand and dialog, and keeps no lesson logic of its
 * own. Hand and dialog are placed by local coordinates, with world positions converted through
 * Frame(). Each hand call goes through trfHand(), which picks one of two hands by the shared
 * isAltarTeach flag, so that flag should not change between showing a hand and hiding it.
 */
#include "game/guide/GuideEnv.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/guide/FingerSwapAnim.h"
#include "game/guide/FixUIPos.h"
#include "game/guide/HollowOutMask.h"
#include "game/screens/common/Toolkit.h"

namespace zubg_brannock::guide {
namespace {

constexpr char kHandSwipes[] = "BeginnerHand_Idle";
constexpr char kHandTaps[] = "BeginnerHand_Click";

}  // namespace

REGISTER_COMPONENT(GuideEnv);

void GuideEnv::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, guideUICam, guideGameCam, uiCanvas, guideMask, trfDialog, textDialog, storyBoard, trfHandOld,
                  trfHandTop, altarTrachObj, altarTeachText);
}

UiRect* GuideEnv::Frame() const {
    // The dialog's parent serves as the common frame, so the hands need a parent with the same
    // origin for their coordinates to agree.
    return trfDialog->ParentRect();
}

void GuideEnv::ActiveMask(UiRect* target) {
    guideMask->SetEnabled(true);
    guideMask->SetTarget(target);
}

void GuideEnv::DisableMask() {
    guideMask->SetEnabled(false);
}

void GuideEnv::PlayHand(std::string_view state) {
    trfHand()->SetActive(true);
    trfHand()->GetComponentInChildren<Animator>()->Play(state);
}

void GuideEnv::StartHandAnim(SceneObject* source, SceneObject* target, Camera* targetCamera, UiRect* rect,
                             Camera* uiCamera) {
    PlayHand(kHandSwipes);
    EngineExtensions::GetOrAddComponent<FingerSwapAnim>(trfHand())->StartSwap(target, source, targetCamera, uiCamera,
                                                                              rect);
}

void GuideEnv::StopHandAnim() {
    // The swipe component is added on the first swipe, so a hand that has only tapped may have
    // none.
    if (auto* swipe = trfHand()->GetComponent<FingerSwapAnim>()) swipe->StopSwap();
    HideHand();
}

void GuideEnv::ShowHandInWorld(Vec3 position) {
    // Only x and y are kept; ShowHand puts the hand at z 0 of its parent.
    const Vec3 local = Frame()->Owner()->InverseTransformPoint(position);
    ShowHand(local.x, local.y);
}

void GuideEnv::ShowHand(float x, float y) {
    trfHand()->SetLocalPosition({x, y, 0});
    PlayHand(kHandTaps);
}

void GuideEnv::HideHand() {
    trfHand()->SetActive(false);
}

void GuideEnv::ShowDialog(std::string text, float x, float y) {
    textDialog->SetText(std::move(text));
    trfDialog->Owner()->SetLocalPosition({x, y, 0});
    trfDialog->Owner()->SetActive(true);
}

void GuideEnv::ShowDialogInWorld(std::string text, Vec3 position) {
    const Vec3 local = Frame()->Owner()->InverseTransformPoint(position);
    ShowDialog(std::move(text), local.x, local.y);
}

void GuideEnv::HideDialog() {
    trfDialog->Owner()->SetActive(false);
    // Following ends together with the dialog, so the next ShowDialog position is not overridden
    // by an old target.
    if (auto* follower = trfDialog->Owner()->GetComponent<FixUIPos>()) follower->StopFollow();
}

void GuideEnv::DialogFollowTarget(SceneObject* target, Camera* targetCamera, UiRect* rect, Camera* uiCamera) {
    // Without a follower the dialog simply stays where ShowDialog put it.
    if (auto* follower = trfDialog->Owner()->GetComponent<FixUIPos>())
        follower->Follow(target, targetCamera, rect, uiCamera);
}

void GuideEnv::ShowStoryBoard(bool show) {
    storyBoard->SetActive(show);
    storyBoard->GetComponentInChildren<Label>()->SetTerm("D_Guide_One");
}

}  // namespace zubg_brannock::guide
