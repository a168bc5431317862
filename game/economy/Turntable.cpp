/*
 * Runs a prize wheel whose result is settled before it moves. Creation fills the segments and the
 * odds, and each enabling shuffles the segments and lays them out. A roll takes a forced result
 * from a table or else a weighted draw, looks up a segment that shows it, spins two full turns and
 * then eases to that segment. The caller hears the result only after the wheel has stopped.
 */
#include "game/economy/Turntable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/common/Toolkit.h"

namespace {

// These set only what the wheel shows; the odds come from `weights`. Each value also picks a label
// colour, so one above 3 needs another colour.
constexpr int kSegments[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 3};
/// By multiplier, from 1.
constexpr Color kLabelColors[] = {{1, 0.92f, 0.016f}, {0, 1, 1}, {1, 0, 1}};
constexpr float kEvenAlpha = 0.02f;
constexpr float kOddAlpha = 0.3f;

constexpr int kFullTurns = 2;
constexpr float kTurnTime = 0.5f;
constexpr float kStoppingDegreesPerSecond = 150;
/// How far from a segment's middle the wheel may stop, as a share of the segment.
constexpr float kStopScatter = 1 / 2.5f;

void Pulse(SceneObject* label) {
    Tweens::Sequence(label)
        .Eased(Ease::OutSine)
        .Append(Tweens::Scale(label, 1.4f, 0.25f))
        .Append(Tweens::Scale(label, 1.f, 1.25f).Eased(Ease::OutBounce));
}

}  // namespace

REGISTER_COMPONENT(Turntable);

void Turntable::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, container, unit);
}

void Turntable::OnCreated() {
    unit->SetActive(false);
    InitialData();
}

void Turntable::InitialData() {
    const std::string& group = GameData::ABValue;
    if (group.empty() || group == "A")
        weights = {{1, 0.7f}, {2, 0.2f}, {3, 0.1f}};
    else
        weights = {{1, 0.5f}, {2, 0.3f}, {3, 0.2f}};
    for (const int reward : kSegments) unitList.push_back({.reward = reward});
}

void Turntable::ResetTurntableUI() {
    // Shuffles by moving randomly drawn units into a new list. A unit keeps its object along with
    // its reward, so later shuffles reuse the copies made the first time.
    for (auto pile = std::exchange(unitList, {}); !pile.empty();) {
        const auto drawn = pile.begin() + Random::Range(0, static_cast<int>(pile.size()));
        unitList.push_back(*drawn);
        pile.erase(drawn);
    }
    const float angle = SegmentAngle();
    for (int i = 0; auto& [ui, reward] : unitList) {
        if (!ui) ui = unit->Clone(container);
        ui->SetActive(true);
        ui->SetLocalEuler({0, 0, -angle * static_cast<float>(i)});
        auto* wedge = ui->RequireComponent<Image>();
        wedge->SetColor(Color{}.WithAlpha(i++ % 2 == 1 ? kOddAlpha : kEvenAlpha));
        wedge->SetFillAmount(angle / 360);
        auto* label = ui->Require<Label>("Text");
        label->SetText(Format("x{0}", reward));
        label->SetColor(kLabelColors[reward - 1]);
    }
    // Half a segment's turn, so that the wheel starts on the middle of segment 0, as `StopAt`
    // reckons it.
    container->SetLocalEuler({0, 0, angle / 2});
}

int Turntable::DecideResult() const {
    // The victory has already advanced the stage.
    const int forced =
        ReadTablesManager::Instance()->GetTurnTableIntByLevel(PlayerData::Instance()->CurrUnlockGK() - 1);
    Log::Info("当前伪随机数标识为{0}", forced);
    // 0 in the table means that nothing is forced and the draw decides.
    if (forced != 0) return forced;
    const int result = GetRollResult();
    Log::Info("ZUBAC +++++ Roll Result: {0}", result);
    return result;
}

int Turntable::GetRollResult() const {
    float total = 0;
    for (const auto& [reward, weight] : weights) total += weight;
    const float roll = Random::Range(0.f, total);
    float reached = 0;
    // With weights 0.7, 0.2 and 0.1, a roll of 0.75 passes 0.7 and stops at 0.9, which gives 2.
    for (const auto& [reward, weight] : weights)
        if ((reached += weight) >= roll) return reward;
    return 0;
}

void Turntable::StartRoll(std::function<void(int)> callback) {
    // Must come before the search below: enabling the wheel shuffles the list, and an index found
    // earlier would point to another segment.
    Owner()->SetActive(true);
    const int result = DecideResult();
    const auto match = std::ranges::find(unitList, result, &TableUnit::reward);
    const std::size_t segment = match == unitList.end() ? 0 : match - unitList.begin();
    const auto onStop = [this, result, segment, callback = std::move(callback)] {
        callback(result);
        Pulse(unitList[segment].ui->Require("Text"));
    };
    Tweens::LocalRotate(container, {0, 0, -360}, kTurnTime, Tweens::Turn::By)
        .Eased(Ease::Linear)
        .Loops(kFullTurns, Loop::Incremental)
        .OnComplete(this, [this, segment, onStop] { StopAt(segment).OnComplete(this, onStop); });
}

Tween Turntable::StopAt(std::size_t segment) {
    const float angle = SegmentAngle();
    const float present = container->LocalRotation().z;
    float middle = angle / 2 + angle * static_cast<float>(segment);
    // Makes the last leg at least half a turn, before scatter. From 18 degrees to segment 3 of
    // ten, 126 is only 108 away, so the target becomes -234: 252 degrees in 1.68 seconds.
    if (std::abs(middle - present) < 180) middle -= 360;
    // At most 14.4 degrees either way for ten segments, less than the 18 to the edge, so the wheel
    // cannot stop on a neighbour.
    const float scatter = Random::Range(-angle * kStopScatter, angle * kStopScatter);
    return Tweens::LocalRotate(container, {0, 0, middle + scatter},
                               std::abs(middle - present) / kStoppingDegreesPerSecond, Tweens::Turn::Beyond360)
        .Eased(Ease::OutExpo);
}
