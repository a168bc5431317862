/*
 * Runs the coin showers and the treasure chest's fall. A shower is a routine that throws coins one
 * after another and hands each its target, after which the coins move by themselves. The chest
 * pushes living units aside while it falls, then on landing starts a shower of its own and updates
 * the battle's tally once that shower's time is up.
 */
#include "game/screens/gold/GoldBoxItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/GameData.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/gold/GoldItem.h"

namespace {

constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 15;
// In degrees.
constexpr int kHeadingJitter = 6;
constexpr int kLowestElevation = 82;
constexpr int kHighestElevation = 85;
constexpr float kWeakestThrow = 20;
constexpr float kStrongestThrow = 22;
constexpr float kThrowInterval = 0.01f;
constexpr float kTumbleTime = 3;

constexpr float kPushDelay = 0.2f;
constexpr float kPushDistance = 5;
constexpr float kFallTime = 0.8f;
constexpr float kShakeSeconds = 1;
constexpr Vec2 kCounterOffset{0, -50};

// Gives whole degrees and leaves out `below`, which is why a caller that wants its highest value
// included adds 1.
float RandomDegrees(int from, int below) {
    return static_cast<float>(Random::Range(from, below));
}

Vec3 RandomImpulse(float heading) {
    const float around = (heading + RandomDegrees(-kHeadingJitter, kHeadingJitter)) * kDegToRad;
    const float elevation = RandomDegrees(kLowestElevation, kHighestElevation + 1) * kDegToRad;
    // The tangent makes the slope match the elevation, and normalizing leaves the strength to the
    // last factor. At 82 degrees and strength 20, about 19.8 goes upward and 2.8 sideways.
    return Normalized({std::cos(around), std::tan(elevation), std::sin(around)}) *
           Random::Range(kWeakestThrow, kStrongestThrow);
}

}  // namespace

REGISTER_COMPONENT(GoldBoxItem);

void GoldBoxItem::Describe(Fields& fields) {
    fields.Optional("m_Curve", m_Curve);
    fields.Optional("coinSpawnPoint", coinSpawnPoint);
    fields.Optional("animaName", animaName);
    fields.Optional("landingEffect", landingEffect_);
}

void GoldBoxItem::ShowGolds(Vec3 start, SceneObject* target, std::function<void()> callback) {
    StartRoutine(Shower(start, target, std::move(callback), {}));
}

// Holds the target as a Ref because the routine is suspended between throws, and the target may be
// destroyed meanwhile.
Routine GoldBoxItem::Shower(Vec3 start, Ref<SceneObject> target, std::function<void()> callback, Vec2 offset) {
    const int count = Random::Range(kFewestCoins, kMostCoins + 1);
    for (int i = 0; i < count; ++i) {
        SceneObject* object = Template::Require("GoldItemCircle").Instantiate();
        object->SetPosition(start);
        object->SetLocalEuler(Vec3{RandomDegrees(0, 360), RandomDegrees(0, 360), RandomDegrees(0, 360)});
        auto* coin = object->RequireComponent<GoldItem>();
        // Spreads the headings evenly round the circle before the jitter: with 12 coins they lie
        // 30 degrees apart.
        coin->Throw(RandomImpulse(360.f * static_cast<float>(i) / static_cast<float>(count)));
        // Has to be set before the next call, which reads it at once to start its timer.
        coin->delayTime = kTumbleTime;
        coin->StartGoldAnimation(target, offset);
        co_await Seconds{kThrowInterval};
    }
    if (callback) After(kShowerTime, std::move(callback));
}

// Both timers start together: the push comes after 0.2 seconds, with the chest still in the air,
// and Land after 0.8.
void GoldBoxItem::SetSelfPosition(float y) {
    After(kPushDelay, [this] { PushUnitsAway(); });
    Tweens::MoveY(Owner(), y, kFallTime).Eased(m_Curve).OnComplete(this, [this] { Land(); });
}

void GoldBoxItem::PushUnitsAway() const {
    for (zubdemo::vorn::Entity* unit : BattleController::Instance()->entities)
        if (unit->alive) unit->Repel(Flattened(Owner()->Position()), kPushDistance, 0);
}

void GoldBoxItem::Land() {
    GameData::Instance()->ShakeTime = kShakeSeconds;
    Owner()->GetComponentInChildren<Animator>()->Play(animaName);
    if (landingEffect_) landingEffect_->SetActive(true);

    // The victory has already put the reward into the tally.
    const auto showTally = [] {
        // Runs only when the shower's time is up, so the fight's gold is read then and not at the
        // landing.
        GameData* game = GameData::Instance();
        game->SetAllGold(GameData::kShowTally, true, true);
        game->SetAllGold(game->CurrFightGotGold, true, true);
    };
    StartRoutine(
        Shower(coinSpawnPoint->Position(), BattleController::Instance()->BattleGoldParent, showTally, kCounterOffset));
    // Does not wait for the coins: the shower has only begun when this is called.
    WindowsManager::_instance()->SpecialResultCoin();
}
