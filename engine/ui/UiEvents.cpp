/*
 * Turns touches and the wheel into handler calls, and answers what a screen point hits. Dispatch
 * lets a per-run Press follow one touch at a time: Begin looks up who gets the release and the
 * click, TryBeginDrag may turn the press into a drag, and End settles what is left. FindHandler
 * climbs from the object that was hit to the nearest one with a willing handler. PointThatReaches
 * and ReachableControls go the other way, from an object to a point that would hit it, and use the
 * same climb to decide who reacts.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/Application.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace engine::UiEvents {
namespace {

/// How far a finger may wander and still click, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

/// The nearest object, from `object` upwards, with a running handler of that kind that `accepts`.
template <class Handler, class Accepts>
SceneObject* FindHandler(SceneObject* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            // `accepts` is asked last and only of running handlers, because it may act: Dispatch
            // delivers the wheel through it.
            if (handler && component->IsRunning() && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    return FindHandler<Handler>(object, [](const Handler&) { return true; });
}

template <class Handler>
void Send(SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // Collected first, since a handler may add or remove components while the calls go out.
    // Whether each still runs is checked just before its call.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->Components()) components.push_back(component.get());
    for (Component* component : components)
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            RunGuarded([&] { (handler->*method)(event); });
}

/// Follows one touch from its beginning to its end.
class Press {
public:
    void Follow() {
        const auto touches = Input::Touches();
        // While one touch is followed, others are ignored. A new press starts only with a first
        // touch that began in this frame.
        if (!touchId_ && !touches.empty() && touches.front().phase == TouchPhase::Began) return Begin(touches.front());
        if (!touchId_) return;

        const auto touch = std::ranges::find(touches, *touchId_, &Touch::id);
        // A touch that vanished from the list ends the press without a click.
        if (touch == touches.end()) return End(false);
        event_.position = touch->position;
        // Comes before OnDrag, so the frame that starts a drag also delivers its first movement.
        if (!dragged_) TryBeginDrag();
        Send(dragged_, &DragHandler::OnDrag, event_);
        if (touch->IsOver()) End(touch->phase == TouchPhase::Ended);
    }

private:
    void Begin(const Touch& touch) {
        touchId_ = touch.id;
        event_ = {touch.position, touch.position, TopObjectAt(touch.position)};
        // Both are looked up before the down handler runs, since that may change the tree.
        pressed_ = FindHandler<PointerUpHandler>(event_.target);
        clicked_ = FindHandler<PointerClickHandler>(event_.target);
        Send(FindHandler<PointerDownHandler>(event_.target), &PointerDownHandler::OnPointerDown, event_);
    }

    void TryBeginDrag() {
        // On a screen 1000 wide, a drag starts at a distance of 20.
        if (!IsDrag(event_.pressPosition, event_.position)) return;
        const Vec2 moved = event_.position - event_.pressPosition;
        dragged_ =
            FindHandler<DragHandler>(event_.target, [moved](const DragHandler& h) { return h.AcceptsDrag(moved); });
        // With no taker the press goes on: a later movement may still start a drag, and lifting
        // may still click.
        if (!dragged_) return;
        // A drag rules out the click, and the pressed object gets its release before the drag
        // begins.
        clicked_ = nullptr;
        Release();
        Send(dragged_, &DragHandler::OnDragBegin, event_);
    }

    // Emptying pressed_ means that End sends no second release after a drag has sent one.
    void Release() { Send(std::exchange(pressed_, {}), &PointerUpHandler::OnPointerUp, event_); }

    void End(bool lifted) {
        touchId_.reset();
        Release();
        Send(std::exchange(dragged_, {}), &DragHandler::OnDragEnd, event_);
        SceneObject* clicked = std::exchange(clicked_, {});
        // The finger must lift over something that leads to the same click handler; it may be a
        // different child of it.
        if (lifted && clicked && FindHandler<PointerClickHandler>(TopObjectAt(event_.position)) == clicked)
            Send(clicked, &PointerClickHandler::OnPointerClick, event_);
    }

    std::optional<int> touchId_;
    PointerEvent event_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clicked_;
    Ref<SceneObject> dragged_;
};

/// The object that reacts when `top` is tapped; null when none does.
SceneObject* ControlOf(SceneObject* top) {
    SceneObject* clicked = FindHandler<PointerClickHandler>(top);
    SceneObject* pressed = FindHandler<PointerDownHandler>(top);
    // The inner one wins: a clickable button in a pressable panel gives the button, a pressable
    // knob in a clickable panel gives the knob.
    return clicked && (!pressed || clicked->IsUnder(pressed)) ? clicked : pressed;
}

/// A handler of the game's own beside a control that is not interactable still hears the touch.
bool Reacts(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        if (!component->IsRunning()) return false;
        if (const auto* control = dynamic_cast<const Control*>(component.get())) return control->IsInteractable();
        return dynamic_cast<const PointerDownHandler*>(component.get()) ||
               dynamic_cast<const PointerClickHandler*>(component.get());
    });
}

std::optional<Vec2> FindPointOn(const SceneObject& object, const HitTester& tester, const HitTester::Accepts& accepts) {
    // Backwards, so that a control's own background is tried before what lies on it.
    for (auto target = tester.Targets().rbegin(); target != tester.Targets().rend(); ++target) {
        // Skips graphics outside the object's own branch of the tree.
        if (!target->graphic->Owner()->IsUnder(&object)) continue;
        if (const auto point = tester.FindPoint(target->area, accepts)) return point;
    }
    // Colliders are tried only when no graphic gave a point, each through the cameras in turn.
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        for (const Camera* camera : PhysicsRaycaster::Cameras())
            if (const auto point = tester.FindPoint(HitTester::ScreenArea(collider->WorldBounds(), *camera), accepts))
                return point;
    }
    return std::nullopt;
}

}  // namespace

bool IsOverUi(Vec2 screenPoint) {
    return HitTester().UiObjectAt(screenPoint) != nullptr;
}

bool IsDrag(Vec2 press, Vec2 now) {
    return glm::length(now - press) >= kDragThreshold * static_cast<float>(Screen::Width());
}

SceneObject* TopObjectAt(Vec2 screenPoint) {
    return HitTester().ObjectAt(screenPoint);
}

std::optional<Vec2> PointThatReaches(const SceneObject* object) {
    if (!object) return std::nullopt;
    // A reacting object must be the one the touch resolves to, so a button lying on it does not
    // count. For a plain object, a hit on anything under it will do.
    const bool isControl = Reacts(*object);
    return FindPointOn(*object, HitTester(),
                       [&](SceneObject* top) { return isControl ? ControlOf(top) == object : top->IsUnder(object); });
}

std::vector<ReachableControl> ReachableControls() {
    const HitTester tester;
    std::vector<SceneObject*> candidates;
    const auto consider = [&](SceneObject* top) {
        SceneObject* control = ControlOf(top);
        // Several graphics often lead to one control, which is listed once, in the order found.
        if (control && std::ranges::find(candidates, control) == candidates.end()) candidates.push_back(control);
    };
    for (const HitTester::Target& target : tester.Targets()) consider(target.graphic->Owner());
    // Without a raycasting camera no collider can be hit, so the search through the scene is
    // skipped.
    if (!PhysicsRaycaster::Cameras().empty())
        for (const Collider* collider : Scene::FindComponents<Collider>()) consider(collider->Owner());

    std::vector<ReachableControl> controls;
    for (SceneObject* control : candidates) {
        // ControlOf does not ask whether a control is interactable, so that is sorted out here.
        if (!Reacts(*control)) continue;
        if (const auto point =
                FindPointOn(*control, tester, [control](SceneObject* top) { return ControlOf(top) == control; }))
            controls.push_back({control, *point});
    }
    return controls;
}

void Dispatch() {
    PerRun<Press>().Follow();
    // A handler that returns false passes the notches on to the next one further up.
    if (const float notches = Input::WheelDelta(); notches != 0)
        FindHandler<WheelHandler>(TopObjectAt(Input::WheelPosition()),
                                  [notches](WheelHandler& h) { return h.OnWheel(notches); });
}

}  // namespace engine::UiEvents
