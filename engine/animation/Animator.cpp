/*
 * Steps all enabled animators together, in three passes: advance the clocks and queue the events
 * reached, move the scene objects, then deliver the events. The lists in Animators carry the work
 * from one pass to the next. A change of state, whether asked for by the game or due at a clip's
 * end, goes through Enter, which keeps the old playhead for the fade. DriveObjects and Pose both
 * take their poses from Sample, the one for scene objects and the other for a model's parts.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSet.h"
#include "engine/core/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Twelve steps of 1/60 s add up to a little less than 0.2 s, and should reach an event there.
constexpr float kTimeSlack = 1e-4f;
/// Its multiples spread evenly over 0..1, however many are taken.
constexpr float kGoldenFraction = 0.618034f;

struct QueuedEvent {
    Ref<Animator> animator;
    std::string_view name;
};

/// No game code runs while `running` is walked: whatever may call it is put on the other two lists first.
struct Animators {
    std::vector<Animator*> running;
    std::vector<Ref<Animator>> drivers;
    std::vector<QueuedEvent> events;
    float lastPhase = 0;
};

// Turns and scales about the pivot instead of the origin. With a scale of 2 and a pivot at x = 1
// the translation is 1 - 2 = -1, so x = 1 stays at 2 - 1 = 1.
Mat4 AboutPivot(const TrackPose& pose, Vec3 pivot) {
    return ComposeMatrix(pivot + pose.position - pose.rotation * (pose.scale * pivot), pose.rotation, pose.scale);
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    JsonNode set;
    fields.Required("set", set);
    fields.Optional("speed", speed_);
    fields.Check(speed_ >= 0, "expected a speed of 0 or more");
    // Only a set that cannot be read is looked for: the largest field makes a thousand animators of sets read already.
    try {
        set_ = &AnimationSet::Load(set.AsString());
    } catch (const ContentError&) {
        if (!Resources::Exists("animators/" + set.AsString() + ".json"))
            set.Fail(Format("there is no file animators/{0}.json", set.AsString()));
        // The file itself exists, so the first error, from within it or from a set that it uses,
        // tells more.
        throw;
    }
}

void Animator::OnAttached() {
    if (!set_) throw ContentError(Owner()->Path() + ": an Animator is made by a template, which names its set");
    float& lastPhase = PerRun<Animators>().lastPhase;
    // Successive animators get about 0.618, 0.236, 0.854 and so on, so neighbours start a
    // scattered loop far apart.
    phase_ = lastPhase = glm::fract(lastPhase + kGoldenFraction);
    for (std::size_t i = 0; i < set_->targets.size(); ++i) {
        const AnimationSet::Target& target = set_->targets[i];
        if (!target.isObject) continue;
        SceneObject* object = target.name == "." ? Owner() : Owner()->Require(target.name);
        // The rest transform is taken before any clip of this animator has moved the object.
        // DriveObjects starts from it each time, so offsets do not pile up from step to step.
        driven_.push_back({i, object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
    }
    Rewind();
}

void Animator::OnEnabled() {
    auto& running = PerRun<Animators>().running;
    listIndex_ = running.size();
    running.push_back(this);
}

void Animator::OnDisabled() {
    Animators& all = PerRun<Animators>();
    // The last animator fills the gap and learns its new place, which saves a search. If this is
    // the last one, it is put onto itself and then popped.
    all.running[listIndex_] = all.running.back();
    all.running[listIndex_]->listIndex_ = listIndex_;
    all.running.pop_back();
    // Blanked, not erased, since a listener may have disabled this animator while StepAll is
    // walking the list by index.
    for (QueuedEvent& event : all.events)
        if (event.animator == this) event.animator = nullptr;
    // Now rather than when it is next enabled, so that a state asked for in between is not lost.
    Rewind();
}

void Animator::Rewind() {
    flags_ = set_->initialFlags;
    // Enter copies this into previous_, so after a rewind there is no old pose to fade from.
    current_ = {};
    Enter(RestingState());
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const auto* state = set_->triggers.Find(trigger)) return Request(**state);
    Log::Error("The animator {0} has no trigger \"{1}\"", set_->path, trigger);
}

void Animator::SetFlag(std::string_view flag, bool value) {
    const auto found = std::ranges::find(set_->flags, flag, &AnimationSet::Flag::name);
    if (found == set_->flags.end()) return Log::Error("The animator {0} has no flag \"{1}\"", set_->path, flag);
    const AnimationState* before = &RestingState();
    const std::uint32_t bit = 1u << (found - set_->flags.begin());
    flags_ = value ? flags_ | bit : flags_ & ~bit;
    // Setting a flag that an earlier one overrides, or that already has this value, does not
    // restart the clip.
    if (&RestingState() != before) Request(RestingState());
}

void Animator::Play(std::string_view state) {
    if (const AnimationState* found = set_->FindState(state)) return Request(*found);
    Log::Error("The animator {0} has no state \"{1}\"", set_->path, state);
}

const std::string& Animator::StateName() const {
    return current_.state->name;
}

// The lowest bit wins: with flags_ at 6, binary 110, the second flag decides and the third waits.
const AnimationState& Animator::RestingState() const {
    for (std::size_t i = 0; i < set_->flags.size(); ++i)
        if (flags_ >> i & 1) return *set_->flags[i].state;
    return *set_->start;
}

void Animator::Request(const AnimationState& state) {
    if (current_.state->final) return;
    // Must come before Enter, which replaces both the state and the index that the queue is filled
    // from. On the way to a final state the remaining events are dropped.
    if (current_.state->completeEvents && !state.final) QueueEventsUpTo(current_.state->length);
    Enter(state);
}

void Animator::Enter(const AnimationState& state) {
    previous_ = current_;
    // With a phase of 0.25, a scattered loop of 2 s starts at 0.5 s.
    current_ = {&state, state.scatter ? phase_ * state.length : 0};
    sinceEntry_ = 0;
    // Events before a scattered start are skipped in the first lap; one exactly at the start is
    // still raised.
    const auto firstAhead = std::ranges::lower_bound(state.events, current_.time, {}, &AnimationEvent::time);
    nextEvent_ = static_cast<std::size_t>(firstAhead - state.events.begin());
}

void Animator::StepAll() {
    Animators& all = PerRun<Animators>();
    const float delta = Time::Delta();
    for (Animator* animator : all.running) {
        animator->Advance(delta * animator->speed_);
        if (!animator->driven_.empty()) all.drivers.emplace_back(animator);
    }
    for (const Ref<Animator>& animator : all.drivers)
        if (animator && animator->IsRunning()) animator->DriveObjects();
    all.drivers.clear();

    // Events that the listeners cause wait for the next step, so that no listener can keep this loop going.
    const std::ptrdiff_t count = std::ssize(all.events);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // A copy, because a listener may cause new events to be added, which can move the list's
        // storage.
        const QueuedEvent event = all.events.begin()[i];
        if (event.animator) RunGuarded([&] { event.animator->Deliver(event.name); });
    }
    all.events.erase(all.events.begin(), all.events.begin() + count);
}

// Carries time over the end of a clip. A loop of 1 s at 0.9 s, advanced by 0.3 s, reaches 1.2,
// queues the events up to its end, wraps to 0.2 and queues those up to there.
void Animator::Advance(float seconds) {
    if (seconds <= 0) return;
    sinceEntry_ += seconds;
    current_.time += seconds;
    for (;;) {
        const AnimationState& state = *current_.state;
        QueueEventsUpTo(current_.time);
        if (current_.time < state.length) return;
        const float beyond = current_.time - state.length;
        // Without a next state the clip rests here. With one, Enter keeps this time, so the fade
        // starts from the clip's last pose.
        current_.time = state.length;
        if (state.loop) {
            current_.time = beyond;
            nextEvent_ = 0;
        } else if (state.next) {
            Enter(*state.next);
            // Added, not assigned, since a scattered state does not start at 0.
            current_.time += beyond;
        } else {
            return;
        }
    }
}

void Animator::QueueEventsUpTo(float time) {
    const std::vector<AnimationEvent>& events = current_.state->events;
    // The index moves on with each event, so one raised early through the slack is not raised
    // again in the same lap.
    for (; nextEvent_ < events.size() && events[nextEvent_].time <= time + kTimeSlack; ++nextEvent_)
        PerRun<Animators>().events.push_back({this, events[nextEvent_].name});
}

void Animator::Deliver(std::string_view event) {
    bool heard = false;
    for (SceneObject* object = Owner(); object && !heard; object = object->Parent()) {
        // By index, because a listener may add or remove components.
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            auto* listener = dynamic_cast<AnimationEventListener*>(object->Components()[i].get());
            if (!listener) continue;
            heard = true;
            listener->OnAnimationEvent(event);
            if (!IsAlive()) return;
        }
    }
}

TrackPose Animator::Sample(std::size_t target) const {
    const AnimationState& state = *current_.state;
    const TrackPose now = state.tracks[target].Sample(current_.time, state.length);
    // Also returns for a fade of 0, before the division below.
    if (!previous_.state || sinceEntry_ >= state.fade) return now;
    const TrackPose before = previous_.state->tracks[target].Sample(previous_.time, previous_.state->length);
    // 0.02 s into a fade of 0.08 s gives 0.25, a quarter of the way to the new pose. The old clip
    // stands still meanwhile.
    const float weight = sinceEntry_ / state.fade;
    return {Lerp(before.position, now.position, weight), glm::slerp(before.rotation, now.rotation, weight),
            Lerp(before.scale, now.scale, weight)};
}

std::optional<bool> Animator::IsShown(std::size_t target) const {
    return current_.state->tracks[target].IsActiveAt(current_.time);
}

void Animator::DriveObjects() {
    for (const DrivenObject& rest : driven_) {
        SceneObject* object = rest.object;
        if (!object) continue;
        const AnimationSet::Target& target = set_->targets[rest.target];
        const TrackPose pose = Sample(rest.target);
        if (target.moves) object->SetLocalPosition(rest.position + pose.position);
        if (target.turns) object->SetLocalRotation(rest.rotation * pose.rotation);
        if (target.scales) object->SetLocalScale(rest.scale * pose.scale);
        if (const std::optional<bool> shown = IsShown(rest.target)) object->SetActive(*shown);
        // SetActive may have disabled this animator, for instance by hiding its owner, and that
        // has rewound it; the other objects are then left alone.
        if (!IsRunning()) return;
    }
}

void Animator::Pose(const Model& model, std::span<Mat4> matrices) const {
    const AnimationSet::PartTargets targets = set_->TargetsOf(model);
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        // Reads the parent's finished matrix, so parents must precede their children in the model.
        // A part without a target just follows its parent.
        matrices[i] = part.parent < 0 ? Mat4{1} : matrices[static_cast<std::size_t>(part.parent)];
        if (targets[i] < 0) continue;
        const auto target = static_cast<std::size_t>(targets[i]);
        TrackPose pose = Sample(target);
        // A scale of zero collapses the part to a point, and its children with it, as they build
        // on its matrix.
        if (!IsShown(target).value_or(true)) pose.scale = {};
        matrices[i] *= AboutPivot(pose, part.pivot);
    }
}

std::vector<std::string> CheckAnimators() {
    return CheckEachFile("animators", &AnimationSet::Load);
}

}  // namespace engine
