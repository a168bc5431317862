/*
 * Turns an animator's JSON into states, targets, triggers and flags, and keeps one set for each
 * path. ReadFile goes down through "use" first, so that the outer file's fields land on top of the
 * inner one's. Link then turns the names of states into pointers into the states vector, so no
 * state may be added after it. TargetsOf later matches a model's parts to the set's targets and
 * remembers the result.
 */
#include "engine/animation/AnimationSet.h"

#include <map>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int kMaxUseDepth = 8;
// Keeps Channel::Sample from dividing by zero, and bounds the laps that Animator::Advance makes in
// one step: 0.1 s over a loop of 0.01 s is already about ten.
constexpr float kShortestClip = 0.01f;

/// Reads a file over the one that it uses, and links the names of states once all of them are known.
class SetReader {
public:
    explicit SetReader(AnimationSet& set) : set_(set) {}

    void Read() {
        const JsonNode root = JsonDocument::Load("animators/" + set_.path);
        ReadFile(root, 0);
        if (set_.states.empty()) root.Fail("expected at least one state");
        // Each flag is one bit of a 32-bit mask, so a 33rd would be shifted out of it.
        if (flags_.size() > AnimationSet::kMaxFlags) root.Fail("too many flags");
        Link();
    }

private:
    struct FlagRecord {
        JsonNode state;
        bool on = false;

        void Describe(Fields& fields) {
            fields.Required("state", state);
            fields.Optional("on", on);
        }
    };
    using Members = OrderedMap<std::string, JsonNode>;

    void ReadFile(const JsonNode& root, int depth) {
        Fields fields(root, nullptr);
        JsonNode use;
        fields.Optional("use", use);
        if (use) {
            // The outermost file has depth 0, so a chain of eight uses is read and the ninth
            // fails, whether or not it is a cycle.
            if (depth >= kMaxUseDepth) use.Fail("the set uses itself");
            ReadFile(JsonDocument::Load("animators/" + use.AsString()), depth + 1);
        }
        Members states, triggers;
        fields.Optional("start", start_);
        fields.Optional("triggers", triggers);
        fields.Optional("flags", flags_);
        fields.Optional("states", states);
        fields.RejectUndeclared();
        // Copied one by one, so that triggers of the used file stay unless this file names them
        // again.
        for (const auto& [name, state] : triggers) triggers_[name] = state;
        // The reference from StateNamed holds throughout ReadState, which may add targets but
        // never states.
        for (const auto& [name, state] : states) ReadState(state, StateNamed(name));
    }

    void ReadState(const JsonNode& node, AnimationState& state) {
        Fields fields(node, nullptr);
        Members parts, objects;
        JsonNode events;
        fields.Optional("length", state.length);
        fields.Optional("fade", state.fade);
        fields.Optional("loop", state.loop);
        fields.Optional("scatter", state.scatter);
        fields.Optional("final", state.final);
        fields.Optional("completeEvents", state.completeEvents);
        fields.Optional("next", next_[state.name]);
        fields.Optional("events", events);
        fields.Optional("parts", parts);
        fields.Optional("objects", objects);
        fields.RejectUndeclared();
        if (events) ReadEvents(events, state);
        for (const auto& [name, track] : parts) ReadTrack(track, state, TargetNamed(name, false));
        for (const auto& [path, track] : objects) ReadTrack(track, state, TargetNamed(path, true));

        // These checks see the merged state, so an event or key taken over from a used file must
        // also fit a length that this file shortens.
        fields.Check(state.length >= kShortestClip, "expected a length of at least 0.01");
        // Animator::Advance looks at loop before next, so a loop would never get to its next
        // state.
        fields.Check(!next_[state.name] || !(state.loop || state.final), "a looping or final state has no next one");
        fields.Check(state.loop || !state.scatter, "only a loop can be scattered");
        fields.Check(state.events.empty() || state.events.back().time <= state.length, "an event is past the end");
        for (const Track& track : state.tracks) fields.Check(track.End() <= state.length, "a key is past the end");
    }

    static void ReadEvents(const JsonNode& list, AnimationState& state) {
        // A list of events replaces the used file's list as a whole.
        state.events.clear();
        for (const JsonNode& event : list.Elements()) {
            if (event.Size() != 2) event.Fail("expected [time, name]");
            const float time = event.At(0).AsFloat();
            // Equal times pass, so two events can share a moment. Animator::Enter does a binary
            // search on this order.
            if (time < (state.events.empty() ? 0 : state.events.back().time)) event.Fail("expected rising times");
            state.events.push_back({time, event.At(1).AsString()});
        }
    }

    void ReadTrack(const JsonNode& node, AnimationState& state, std::size_t index) {
        // The index comes from TargetNamed, which may just have added the target, so this state's
        // list can be too short for it.
        state.tracks.resize(set_.targets.size());
        // Emptied first: a track replaces the used file's track whole, not channel by channel.
        Track& track = state.tracks[index] = {};
        Fields::Load(node, track);
        AnimationSet::Target& target = set_.targets[index];
        // Gathered over all states, because a clip that does not move the target must still put it
        // back at rest after one that does.
        target.moves |= !track.position.IsEmpty();
        target.turns |= !track.rotation.IsEmpty();
        target.scales |= !track.scale.IsEmpty();
    }

    AnimationState& StateNamed(const std::string& name) {
        const auto found = std::ranges::find(set_.states, name, &AnimationState::name);
        return found != set_.states.end() ? *found : set_.states.emplace_back(AnimationState{name});
    }

    // A part and an object of the same name are two targets. Targets are only ever appended, so an
    // index given out stays right.
    std::size_t TargetNamed(const std::string& name, bool isObject) {
        for (std::size_t i = 0; i < set_.targets.size(); ++i)
            if (set_.targets[i].name == name && set_.targets[i].isObject == isObject) return i;
        set_.targets.push_back({name, isObject});
        return set_.targets.size() - 1;
    }

    const AnimationState* Resolve(const JsonNode& name) const {
        const AnimationState* state = set_.FindState(name.AsString());
        if (!state) name.Fail(Format("there is no state \"{0}\"", name.AsString()));
        return state;
    }

    void Link() {
        set_.start = start_ ? Resolve(start_) : &set_.states.front();
        for (AnimationState& state : set_.states) {
            // States read before the last target was found have shorter lists, and Animator
            // indexes them by target without a check.
            state.tracks.resize(set_.targets.size());
            if (const JsonNode next = next_[state.name]) state.next = Resolve(next);
        }
        for (const auto& [name, state] : triggers_) set_.triggers[name] = Resolve(state);
        for (const auto& [name, flag] : flags_) {
            // The size before the push is the new flag's index: the third flag, when on, sets 1u
            // << 2, which is 4.
            if (flag.on) set_.initialFlags |= 1u << set_.flags.size();
            set_.flags.push_back({name, Resolve(flag.state)});
        }
    }

    AnimationSet& set_;
    JsonNode start_;
    Members next_;
    Members triggers_;
    OrderedMap<std::string, FlagRecord> flags_;
};

}  // namespace

const AnimationSet& AnimationSet::Load(std::string_view path) {
    auto& sets = PerRun<std::map<std::string, std::unique_ptr<AnimationSet>, std::less<>>>();
    if (const auto known = sets.find(path); known != sets.end()) return *known->second;
    auto set = std::make_unique<AnimationSet>();
    set->path = path;
    SetReader(*set).Read();
    // Stored only once Read has returned, so a file that throws leaves no half-read set for the
    // next call to find.
    return *sets.emplace(path, std::move(set)).first->second;
}

const AnimationState* AnimationSet::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

AnimationSet::PartTargets AnimationSet::TargetsOf(const Model& model) const {
    if (const PartTargets* known = boundModels.Find(&model)) return *known;
    PartTargets found;
    // 0 is a valid target, so parts without one need -1.
    found.fill(-1);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Names that the model lacks are passed over, so one set can serve models with different
        // parts.
        const int part = targets[i].isObject ? -1 : model.FindPart(targets[i].name);
        if (part >= 0) found[static_cast<std::size_t>(part)] = static_cast<int>(i);
    }
    return boundModels[&model] = found;
}

}  // namespace engine
