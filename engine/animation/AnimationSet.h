#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Model.h"

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// A clip, and what follows it.
struct AnimationState {
    std::string name;
    float length = 1;
    /// Seconds over which the previous state's pose fades out.
    float fade = 0.08f;
    bool loop = false;
    /// Each animator starts the loop at a moment of its own.
    bool scatter = false;
    /// Nothing leads out of it, short of disabling the animator.
    bool final = false;
    /// When the clip is cut short, the events that it has not reached are raised all the same.
    bool completeEvents = false;
    /// Without one, the clip's last pose stays.
    const AnimationState* next = nullptr;
    /// In order of time.
    std::vector<AnimationEvent> events;
    /// One for each of the set's targets.
    std::vector<Track> tracks;
};

/// The states, triggers and flags of data/animators/<path>.json, read once and shared by all who play them.
struct AnimationSet {
    static constexpr std::size_t kMaxFlags = 32;

    /// A part of a model, or a scene object.
    struct Target {
        std::string name;
        bool isObject = false;
        /// What any clip of the set changes. The rest of an object's transform is left to the game.
        bool moves = false, turns = false, scales = false;
    };
    struct Flag {
        std::string name;
        const AnimationState* state = nullptr;
    };
    /// For each part of a model the index of its target, or -1.
    using PartTargets = std::array<int, Model::kMaxParts>;

    /// Throws a ContentError for a missing or broken file.
    static const AnimationSet& Load(std::string_view path);

    /// Null when there is none.
    const AnimationState* FindState(std::string_view name) const;
    PartTargets TargetsOf(const Model& model) const;

    std::string path;
    std::vector<AnimationState> states;
    std::vector<Target> targets;
    const AnimationState* start = nullptr;
    OrderedMap<std::string, const AnimationState*> triggers;
    /// The first one that is on decides the state.
    std::vector<Flag> flags;
    /// One bit for each flag.
    std::uint32_t initialFlags = 0;
    mutable OrderedMap<const Model*, PartTargets> boundModels;
};

}  // namespace engine
