/*
 * Turns a card over and captions it with the soldier it is handed. ShowCardFront marks the card
 * opened, switches its button off and fills the texts while the back still covers them. It then
 * swaps the faces at once, or plays a press and lets TurnOver swap them halfway through the turn.
 */
#include "game/economy/cards/SoldierCard.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/tables/TableRecords.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

namespace {

const Vec3 kPress{-0.3f};
constexpr float kPressTime = 0.2f;
constexpr float kMaxTilt = 15;
constexpr float kBackTurnTime = 0.3f;
constexpr float kFrontTurnTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(SoldierCard);

void SoldierCard::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, back, front, icon, nameLabel, levelLabel, descriptionLabel);
}

Button* SoldierCard::CardButton() const {
    return Owner()->RequireComponent<Button>();
}

void SoldierCard::ShowFace(bool showFront) {
    front->SetActive(showFront);
    back->SetActive(!showFront);
}

void SoldierCard::ShowCardFront(const SoldierUnlockData& data, bool animate) {
    // Has to be set for good, since SwitchCardButton checks it against later calls that pass true.
    isOpened = true;
    SwitchCardButton(false);
    Captions::ShowSoldier(data.type, icon, nameLabel);
    descriptionLabel->SetText(UIUtil::GetSoldierDes(data.type));
    levelLabel->SetText(Captions::Level(1));
    if (!animate) return ShowFace(true);
    Tweens::PunchScale(Owner(), kPress, kPressTime).InRealTime().OnComplete(this, [this] { TurnOver(); });
}

void SoldierCard::TurnOver() {
    const Vec3 edgeOn{Random::Range(-kMaxTilt, kMaxTilt), -90, Random::Range(-kMaxTilt, kMaxTilt)};
    Tweens::LocalRotate(Owner(), {}, kBackTurnTime).Eased(Ease::OutElastic).InRealTime();
    Tweens::LocalRotate(back, edgeOn, kBackTurnTime).Eased(Ease::OutExpo).InRealTime().OnComplete(this, [this, edgeOn] {
        ShowFace(true);
        // The front starts from the mirrored angles, so a back that ended at (10, -90, -5) gives a
        // front at (-10, 90, 5). Both are edge-on at the swap, which hides the change of faces.
        front->SetLocalEuler(-edgeOn);
        Tweens::LocalRotate(front, {}, kFrontTurnTime).Eased(Ease::OutBack).InRealTime();
        // The two steps take 0.1 + 0.35 = 0.45 seconds, so the bounce ends just before the 0.5
        // second turn does.
        Tweens::Sequence(front)
            .InRealTime()
            .Append(Tweens::Scale(front, 0.8f, 0.1f).Eased(Ease::OutExpo))
            .Append(Tweens::Scale(front, 1.f, 0.35f).Eased(Ease::OutBack));
    });
}

void SoldierCard::SwitchCardButton(bool interactable) {
    CardButton()->SetInteractable(interactable && !isOpened);
}

void SoldierCard::GrayCard() {
    UIGray::SetGray(Owner(), true);
}
