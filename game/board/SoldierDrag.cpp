/*
 * Runs one piece of the board from its shared record: it builds the units, finds what a ray meets,
 * signals merges and altar contact during a drag, and pays coins on a timer. SetData has to come
 * before CanMergeWith, which reads the record unchecked. In a drag the held piece carries the
 * capsule, and the piece beneath it answers the trigger, tests the merge and names itself the
 * board's targetCube. RefreshView raises only the level; OnFrame later sees that it differs from
 * currentLevel and reloads the income.
 */
#include "game/board/SoldierDrag.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "game/battle/BattleController.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/battle/units/Entity.h"
#include "game/board/DropEffectController.h"
#include "game/board/PieceBadge.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/player/RewardsInFlight.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/guide/GuideEnv.h"

using zubdemo::vorn::BattleController;
using zubdemo::vorn::Entity;

namespace {

/// Keeps the pieces from all paying in the same instant.
constexpr float kIntervalJitter = 0.3f;
// Seconds between a payment and the settling of its ticket.
constexpr float kCreditDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(SoldierDrag);

void SoldierDrag::Describe(Fields& fields) {
    fields.Optional("selectable", selectable);
    fields.Required("badge", badge_);
    fields.Required("tile", tile_);
    pcollider = Owner()->RequireComponent<BoxCollider>();
    Capsule = Owner()->RequireComponent<CapsuleCollider>();
}

void SoldierDrag::SetData(SoldierRecord m) {
    if (!m) return;
    model = std::move(m);
    // Read through the member, as the parameter has been moved from. Equal levels tell OnFrame
    // that the income is up to date.
    level = currentLevel = model->level;
    GetCoinAddition(model->category, level);
}

void SoldierDrag::RefreshView() {
    if (!model) return;
    level = model->level;
    // The old units go at once, before the new ones are made, so the two sets never stand together
    // under the piece.
    for (Entity* old : Owner()->GetComponentsInChildren<Entity>()) old->Owner()->DestroyNow();

    const Template soldier = EnemyMapController::GetModelObjectBySoldierType(model->type, level);
    const SceneObject* slots = Owner()->Find(std::to_string(level));
    if (!slots) return Log::Info("未找到士兵刷新的子节点 model.level={0}", level);
    // The child named after the level holds one slot for each unit. Level 3 fills three slots of
    // child "3", or two if it has only two.
    for (int slot = 0; slot < std::min(level, slots->ChildCount()); ++slot) {
        auto* entity = soldier.Instantiate(slots->Child(slot))->RequireComponent<Entity>();
        entity->EnableNavAgent(false);
        entity->SetLevel(level);
        entity->Owner()->SetLocalPosition({});
    }
    badge_->Show(*model);
}

void SoldierDrag::ReadyForBattle() {
    pcollider->SetEnabled(false);
    badge_->Owner()->SetActive(false);
    if (SceneObject* slots = Owner()->Find(std::to_string(level))) slots->SetLocalScale(Vec3{1});
}

bool SoldierDrag::CanMergeWith(const SoldierDrag* other) const {
    return other != this && model->type == other->model->type && model->level == other->model->level &&
           model->level < PlayerDrapScene::Instance()->SoldierMaxLevel();
}

std::optional<SoldierDrag::DrawnHit> SoldierDrag::DrawnOnRay(const Ray& ray) const {
    const bool raised = Owner()->Layer() == Layers::Named(GuideEnv::kLiftedLayer);
    // A badge hit ends the search, since Covers ranks the badge above any distance when both hits
    // are equally raised.
    if (const std::optional<float> onTag = badge_->TagDistanceAlongRay(ray)) return DrawnHit{raised, true, *onTag};
    std::optional<DrawnHit> nearest;
    const auto consider = [&](std::optional<float> distance) {
        if (distance && (!nearest || *distance < nearest->distance)) nearest = DrawnHit{raised, false, *distance};
    };
    for (const ModelRenderer* soldier : Owner()->GetComponentsInChildren<ModelRenderer>())
        if (soldier->IsRunning() && soldier->visible) consider(soldier->DistanceAlongRay(ray));

    const Vec3 middle = Owner()->Position();
    if (ray.direction.y != 0) {
        // Distance along the ray to the level plane through the piece. From height 10 with a
        // downward slope of -0.5 to a piece at height 0 it is (0 - 10) / -0.5 = 20. A level ray
        // would divide by zero, and a negative result lies behind the origin.
        const float toGround = (middle.y - ray.origin.y) / ray.direction.y;
        const Vec3 offset = ray.At(toGround) - middle;
        // The larger of the two offsets makes this a square, not a circle: a tile 2 wide reaches 1
        // to each side, corners included.
        const bool onTile = std::max(std::abs(offset.x), std::abs(offset.z)) <= tile_ / 2;
        if (toGround >= 0 && onTile) consider(toGround);
    }
    return nearest;
}

void SoldierDrag::PackDown() {
    // Only one of the two colliders is on at a time; PackUp swaps them back and removes the body
    // added here.
    Capsule->SetEnabled(true);
    pcollider->SetEnabled(false);
    EngineExtensions::GetOrAddComponent<RigidBody>(Owner())->isKinematic = true;
}

void SoldierDrag::AimDrop(Vec3 groundPoint) {
    // The collider's centre is in the piece's own space, so the world point is converted first. It
    // has to be aimed again whenever the piece moves, or the capsule moves along with it.
    Capsule->center = Owner()->InverseTransformPoint(groundPoint);
}

void SoldierDrag::PackUp() {
    Capsule->SetEnabled(false);
    pcollider->SetEnabled(true);
    if (auto* body = Owner()->GetComponent<RigidBody>()) body->DestroyNow();
}

void SoldierDrag::OnTriggerEntered(SceneObject* other) {
    if (auto* altar = other->GetComponent<AltarItem>()) {
        AltarObj = other;
        isTriggerAltar = true;
        return altar->SetEffectByType(AltarItem::EffectType::Tigger, true);
    }
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    const SoldierDrag* held = board->pickedCube;
    if (!held || other != held->Owner()) return;
    // Set even when the two can't merge; isCanUp tells the cases apart and picks the up sign or
    // the turn sign.
    board->targetCube = this;
    isCanUp = CanMergeWith(held);
    DropEffectController* signs = DropEffectController::Instance();
    if (isCanUp) signs->ShowStarsEffect(true, level + 1);
    signs->ShowTurnEffect(!isCanUp);
    signs->ShowUpEffect(isCanUp);
}

void SoldierDrag::OnTriggerLeft(SceneObject* other) {
    isTriggerAltar = false;
    // The null test matters: with no altar touched AltarObj is null too, and a null visitor would
    // otherwise match it.
    if (other && other == AltarObj) {
        AltarObj = nullptr;
        return other->RequireComponent<AltarItem>()->SetEffectByType(AltarItem::EffectType::Tigger, false);
    }
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    // If another piece has become the target in the meantime, its signs must stay. A null visitor
    // still counts as a piece that left.
    if (board->targetCube != this || (other && !other->GetComponent<SoldierDrag>())) return;
    board->targetCube = nullptr;
    DropEffectController* signs = DropEffectController::Instance();
    signs->ShowTurnEffect(false);
    signs->ShowUpEffect(false);
    // The stars went to level + 1 only for a possible merge, so only then are they put back to the
    // piece's own level.
    if (std::exchange(isCanUp, false)) signs->ShowStarsEffect(true, level);
}

void SoldierDrag::GetCoinAddition(UnitCategory category, int forLevel) {
    // Without a row for this level the earlier interval and coins stay in force; a piece that
    // never had one keeps an interval of 0 and is never paid.
    unit = GameData::Instance()->GetUnitConf(category, forLevel);
    if (!unit) return;
    interval = unit->intervalTime;
    coinNum = unit->coinNum;
    AverageCoinNum = unit->averageCoinNum;
    DrawInterval();
}

void SoldierDrag::DrawInterval() {
    intervalRandom = Random::Range(interval - kIntervalJitter, interval + kIntervalJitter);
}

void SoldierDrag::OnFrame() {
    if (intervalRandom <= 0) return;
    Timing += Time::Delta();
    if (Timing < intervalRandom) return;
    // After a merge from level 2 to 3 the wait under way still runs at the old interval, but this
    // payment is already made at level 3.
    if (level != std::exchange(currentLevel, level)) GetCoinAddition(model->category, level);
    CoinAddition();
    DrawInterval();
    Timing = 0;
}

void SoldierDrag::CoinAddition() {
    goldDropMultiple = PlayerData::Instance()->GetDoubleCoinRunning() ? 2 : 1;
    // Saturates, so doubling a very large income can't overflow into a negative amount.
    const int coins = SaturatingMul(coinNum, goldDropMultiple);
    BattleController* battle = BattleController::Instance();
    if (!battle->isCombat) battle->PlayGoldDrop(Owner()->Position(), coins);
    // The board waits rather than the piece, which may be merged away meanwhile.
    const auto ticket = RewardsInFlight::Register(coins, "");
    // The callback holds only the ticket and nothing of the piece, so it can run after the piece
    // is gone.
    PlayerDrapScene::Instance()->After(kCreditDelay, [ticket] { RewardsInFlight::Settle(ticket); });
}
