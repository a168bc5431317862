/*
 * Walks the carrier in, turns it round and walks it out, and tells the battle controller when it
 * is tapped or has left. RunAway breaks off the walk: after a short fright the carrier bolts to
 * the exit and switches itself off. Walk and flight share two tween handles, so the old motion is
 * stopped before the flight takes them over.
 */
#include "game/economy/airdrop/Air_DropItem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/foundation/GameData.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/analytics/ZubAnalysis.h"

namespace {

constexpr float kTurnX = -12;
constexpr float kExitX = 18;
constexpr float kWalkInTime = 10;
constexpr float kWalkOutTime = 15;
constexpr float kFrightTime = 0.7f;
constexpr float kRunTime = 1.3f;
constexpr float kCryTime = 0.9f;
constexpr Vec2 kCryOffset{0, 100};

}  // namespace

REGISTER_COMPONENT(Air_DropItem);

void Air_DropItem::Describe(Fields& fields) {
    fields.Required("RunawayTitle", RunawayTitle);
    fields.Required("anima", anima);
    fields.Required("lure", lure_);
    fields.Optional("curve", curve);
}

void Air_DropItem::OnEnabled() {
    Owner()->SetPosition(pst);
    Owner()->SetLocalEuler(rot_Front);
    CacheManager::Instance()->ShowFlash(pst);
    anima->SetEnabled(true);
    lure_->SetActive(true);
    // The way in leads from x = 2 to -12, 14 units in 10 seconds. WalkOut then covers the 30 units
    // to 18 in 15 seconds.
    t_move_1 = Tweens::MoveX(Owner(), kTurnX, kWalkInTime).Eased(curve).OnComplete(this, [this] { WalkOut(); });
    zubg_brannock::ZubAnalysis::QM_feature_expose(HomeAnalytics::kScreen, HomeAnalytics::kGiftBox);
}

void Air_DropItem::OnDisabled() {
    if (anima) anima->SetEnabled(false);
    // Without this, a pending completion could still turn the carrier round or clear the battle's
    // carrier data after the switch-off.
    StopWalking();
}

void Air_DropItem::WalkOut() {
    Owner()->SetLocalEuler(rot_Reverse);
    t_move_2 = Tweens::MoveX(Owner(), kExitX, kWalkOutTime).Eased(curve).OnComplete(this, [] {
        BattleController::Instance()->ClearAir_DropData();
    });
}

void Air_DropItem::StopWalking() {
    t_move_1.Kill();
    t_move_2.Kill();
}

void Air_DropItem::OnPointerClick(const PointerEvent& /*event*/) {
    BattleController::Instance()->Air_DropUsed();
}

void Air_DropItem::RunAway() {
    if (!Owner()->IsActive()) return;
    lure_->SetActive(false);
    anima->SetTrigger("Jump");
    BackAway(true);
}

void Air_DropItem::BackAway(bool /*isStartBattle*/) {
    StopWalking();
    // The fright is a mere timer, but it sits in a walk's handle so that StopWalking can cancel it
    // before Bolt runs.
    t_move_1 = After(kFrightTime, [this] { Bolt(); });
}

void Air_DropItem::Bolt() {
    Owner()->SetLocalEuler(rot_Reverse);
    anima->SetFlag("Walk Forward", false);
    anima->SetFlag("Walk Forward Fast", true);
    // The time is fixed, so the speed depends on where the fright came: from -12 it runs 30 units
    // in 1.3 seconds, from 10 only 8.
    t_move_2 =
        Tweens::MoveX(Owner(), kExitX, kRunTime).Eased(curve).OnComplete(this, [this] { Owner()->SetActive(false); });
}

void Air_DropItem::OnAnimationEvent(std::string_view name) {
    if (name == "AnimaEvent_Runaway") AnimaEvent_Runaway();
    if (name == "AnimaEvent_Coin") AnimaEvent_Coin();
}

void Air_DropItem::AnimaEvent_Runaway() {
    SceneObject* area = GameData::Instance()->effect_addGold_Parent;
    SceneObject* cry = RunawayTitle.InstantiateInactive(area);
    // The cry belongs to a UI area, so the carrier's world position is converted to that area's
    // coordinates and raised by 100. It stays inactive until placed, so it is never seen
    // elsewhere.
    cry->SetLocalPosition({UiRect::Of(area)->WorldToLocal(Owner()->Position(), Camera::Main()) + kCryOffset, 0});
    cry->SetActive(true);
    Tweens::DelayedCall(cry, kCryTime, [cry] { cry->Destroy(); });
}
