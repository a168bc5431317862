/*
 * Switches the signs over a held piece and keeps them placed above it. The price and the other two
 * signs displace each other: showing the price hides both, and showing either of them hides the
 * price. ShowStarsEffect and ShowAltarPrice can also activate the whole object, which ShowSign
 * does not, so a sign shows only while the object is already active.
 */
#include "game/board/DropEffectController.h"

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/GameData.h"
#include "game/screens/WindowsManager.h"

namespace {

const Vec2 kOffsetFromPiece{-5, 200};
/// Among the window manager's children: above the hit-point bars, below the windows.
constexpr int kHomeSiblingIndex = 2;

}  // namespace

REGISTER_COMPONENT(DropEffectController);

void DropEffectController::Describe(Fields& fields) {
    fields.Required("effct_uplevel", effct_uplevel);
    fields.Required("effct_turn", effct_turn);
    fields.Required("effct_jade", effct_jade);
    fields.Required("stars", stars);
    fields.Required("effct_start", effct_start);
    fields.Required("JadeHighlight", jadeHighlight_);
    fields.Required("JadePrice", jadePrice_);
}

void DropEffectController::OnFirstFrame() {
    HideSigns();
    Owner()->SetActive(false);
}

void DropEffectController::HideSigns() {
    for (SceneObject* sign : {effct_uplevel, effct_turn, effct_jade}) sign->SetActive(false);
}

void DropEffectController::ShowStarsEffect(bool show, int num) {
    effct_start->SetActive(true);
    Owner()->SetActive(show);
    if (!show) HideSigns();
    // Stars fill up from the first: 3 lights indices 0 to 2, and a number beyond the list lights
    // them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(show && i < num);
}

void DropEffectController::ShowSign(SceneObject* sign, bool show) {
    effct_start->SetActive(true);
    sign->SetActive(show);
    if (show) effct_jade->SetActive(false);
}

void DropEffectController::ShowAltarPrice(bool isShow, int price, bool isShowStart) {
    effct_start->SetActive(isShowStart);
    jadeHighlight_->SetActive(isShowStart);
    // The two lines above take effect even while altar mode is closed; the price sign is then left
    // as it was.
    if (!GameData::Instance()->IsAltarModeOpen()) return;
    effct_jade->SetActive(isShow);
    // Hiding the price leaves the object and the other signs alone.
    if (!isShow) return;
    Owner()->SetActive(true);
    effct_uplevel->SetActive(false);
    effct_turn->SetActive(false);
    // A price of 5 reads "5" in the preview and "+5" in the receipt.
    jadePrice_->SetText(Format(isShowStart ? "{0}" : "+{0}", price));
}

void DropEffectController::Follow(Vec3 worldPosition) {
    UiRect* rect = UiRect::Of(Owner());
    const auto point = rect->ParentRect()->ScreenToLocal(Camera::Main()->WorldToScreen(worldPosition));
    // If the screen point has no counterpart in the parent rectangle, the signs go to their
    // anchor.
    rect->SetAnchoredPosition(point ? *point + kOffsetFromPiece : Vec2{});
}

void DropEffectController::HideThisObj() {
    // Any parent with "Windows" in its name counts as home. From elsewhere the signs move back,
    // and the sibling index restores their drawing order.
    if (!Contains(Owner()->Parent()->Name(), "Windows")) {
        Owner()->SetParent(WindowsManager::_instance()->Owner(), Keep::Local);
        Owner()->SetSiblingIndex(kHomeSiblingIndex);
    }
    Owner()->SetActive(false);
}
