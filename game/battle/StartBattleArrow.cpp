/*
 * Swings an arrow to and fro until it is stopped, then turns its angle into a power level and
 * shows the matching word. StartSway clears what an earlier round left and starts an endless
 * tween. StopSway ends it, measures the angle and sets a timer for StartTextAnim, which sets
 * another timer to switch the whole object off.
 */
#include "game/battle/StartBattleArrow.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleController.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"

namespace zubdemo::vorn {
namespace {

constexpr float kResultSeconds = 1.6f;

}  // namespace

REGISTER_COMPONENT(StartBattleArrow);

void StartBattleArrow::Describe(Fields& fields) {
    fields.Required("trfArrow", trfArrow);
    fields.Required("trfPower", trfPower);
    fields.Required("parArrowEffect", parArrowEffect);
    fields.Optional("perfectText", perfectText);
    fields.Optional("goodText", goodText);
    fields.Optional("wellText", wellText);
    fields.Optional("missText", missText);
}

void StartBattleArrow::StartSway(float amplitude) {
    const bool alwaysPerfect = PlayerData::Instance()->IsDoubleAtSpeed() && !BattleController::Instance()->isSpecial;
    amplitude_ = alwaysPerfect ? kNarrowSway : amplitude;

    parArrowEffect->SetActive(false);
    Owner()->SetActive(true);
    // A timer left from the last round could show a word or hide the arrow during the new sway.
    resultTimer_.Kill();
    inactiveTimer.Kill();
    Tweens::KillAll(trfArrow);
    ShowArrow(true);
    ResetText();

    // Starting at one end makes the yoyo run between minus and plus the amplitude.
    trfArrow->SetLocalEuler({0, 0, -amplitude_});
    arrowInitRotation = trfArrow->Rotation();
    arrowInitUp = trfArrow->Up();
    Tweens::LocalRotate(trfArrow, {0, 0, amplitude_}, GameData::Instance()->arrowSwayTime)
        .Eased(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
}

// Sets no level itself; the amplitude only limits the angle that StopSway can return.
void StartBattleArrow::ForceHighLevel(int amplitude) {
    StartSway(static_cast<float>(amplitude));
}

float StartBattleArrow::StopSway() {
    Tweens::KillAll(trfArrow);
    parArrowEffect->SetActive(true);

    // Rounding must not carry a stop at the very end of the narrow sway out of the perfect zone.
    const float turn = trfArrow->LocalEuler().z;
    // The side does not count: a turn of 352 becomes 8, just like a turn of 8. With an amplitude
    // of 8, a turn of 8.01 is cut to 8.
    const float angle = std::min(turn > 180 ? 360 - turn : turn, amplitude_);
    const int level = GameData::Instance()->GetArrowPowerupLevel(angle);
    Log::Info("Arrow powerup: {0} {1}", angle, level);
    resultDirection = Normalized(trfArrow->Up());
    Log::Info("Arrow result direction: {0}", ToString(resultDirection));

    resultTimer_ = After(PlayerData::Instance()->GetArrowDelay(), [this, level] { StartTextAnim(level); });
    return angle;
}

void StartBattleArrow::StartTextAnim(int level) {
    // Any level other than 0, 1 or 2 counts as a miss.
    SceneObject* word = level == 0 ? perfectText : level == 1 ? goodText : level == 2 ? wellText : missText;
    if (word) word->SetActive(true);
    ShowArrow(false);
    inactiveTimer = After(kResultSeconds, [this] { Owner()->SetActive(false); });
}

void StartBattleArrow::ResetText() {
    for (SceneObject* word : {perfectText, goodText, wellText, missText})
        if (word) word->SetActive(false);
}

void StartBattleArrow::ShowArrow(bool show) {
    trfArrow->SetActive(show);
    trfPower->SetActive(show);
}

}  // namespace zubdemo::vorn
