/*
 * Starts the tweens that bring window parts on. The first entrance attaches a component to the
 * object, which keeps a slot for each kind of tween and the resting height. Later calls replace
 * the tween in the matching slot and still aim at that height.
 */
#include "game/screens/common/Entrances.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/util/EngineExtensions.h"

namespace {

/// An object's running entrances, so that a new one does not take a place in mid-air for the resting place.
class RunningEntrances : public Component {
public:
    static RunningEntrances& Of(SceneObject* object) {
        return *EngineExtensions::GetOrAddComponent<RunningEntrances>(object);
    }

    Tween scale, fall, tilt;
    float restingY = 0;

private:
    void OnAttached() override { restingY = Owner()->LocalPosition().y; }
};

// Kills only the tween in this slot, so a pop leaves a fall or tilt of the same object running.
Tween Replace(Tween& running, Tween next) {
    std::exchange(running, next).Kill();
    return next.InRealTime();
}

}  // namespace

Tween Entrances::PopIn(SceneObject* object, float fromScale, float seconds, Ease ease) {
    object->SetActive(true);
    object->SetLocalScale(fromScale);
    return Replace(RunningEntrances::Of(object).scale, Tweens::Scale(object, 1.f, seconds).Eased(ease));
}

Tween Entrances::PopButton(SceneObject* button) {
    return PopIn(button, 0.7f, kButtonPopTime, Ease::OutElastic);
}

Tween Entrances::DropTitle(SceneObject* title) {
    // The pop ends after 1.2 seconds, the fall after 1.4 and the tilt after 4, so whoever waits
    // for the returned tween goes on while the title still swings.
    Fall(title, 80, 1.4f);
    Untilt(title, {30, -15, 10}, 4);
    return PopIn(title, 0.8f, 1.2f, Ease::OutBack);
}

void Entrances::Fall(SceneObject* object, float height, float seconds) {
    // Must precede the move below: on a first fall this attaches the component, which takes the
    // current height as the resting one.
    RunningEntrances& running = RunningEntrances::Of(object);
    const Vec3 place = object->LocalPosition();
    object->SetLocalPosition({place.x, running.restingY + height, place.z});
    Replace(running.fall, Tweens::LocalMoveY(object, running.restingY, seconds).Eased(Ease::OutElastic));
}

void Entrances::Untilt(SceneObject* object, Vec3 tilt, float seconds) {
    object->SetLocalEuler(tilt);
    Replace(RunningEntrances::Of(object).tilt, Tweens::LocalRotate(object, {}, seconds).Eased(Ease::OutElastic));
}
