/*
 * Pushes a unit away from a point in small, ever shorter steps. Init must succeed before the first
 * frame, because OnFirstFrame either starts the slide or destroys the component.
 */
#include "game/battle/units/Repel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/Entity.h"

namespace {

constexpr float kDelay = 0.35f;
constexpr float kStepSeconds = 0.0166f;
/// The share of the remaining way that one step covers.
constexpr float kStepFactor = 0.1f;
constexpr float kArrivalDistanceSq = 0.05f;

}  // namespace

bool Repel::Init(zubdemo::vorn::Entity* unit, Vec3 origin, float distance) {
    if (!unit || distance == 0) {
        Log::Error("Repel 击退 初始化失败");
        return false;
    }
    entity = unit;
    start = origin;
    r = distance;
    isInited = true;
    return true;
}

void Repel::OnFirstFrame() {
    if (isInited)
        StartRoutine(Slide());
    else
        Destroy();
}

Routine Repel::Slide() {
    co_await Seconds{kDelay};
    current = entity->Owner()->Position();
    // Worked out after the delay, from where the unit stands by then. A unit at x 4, pushed by 5
    // from x 1, ends at x 9.
    end = Flattened(current + Normalized(current - start) * r);
    while (true) {
        current = Lerp(current, end, kStepFactor);
        // A knock-up in the meantime decides the height.
        const bool airborne = entity->currState == zubdemo::vorn::Entity::State::KnockOut;
        if (airborne) current.y = 0;
        entity->Owner()->SetPosition({current.x, airborne ? entity->Owner()->Position().y : current.y, current.z});
        // Steps that cover a tenth of the rest never quite arrive, so the slide stops within about
        // 0.22, the root of 0.05. A push of 5 along the ground takes 30 steps.
        if (LengthSquared(current - end) < kArrivalDistanceSq) break;
        co_await Seconds{kStepSeconds};
    }
    entity->EndRepel();
    Destroy();
}
