/*
 * Reads the tracks of a clip and samples them at a given moment. A channel holds either keys or a
 * wave, and Track::Sample combines three of them into a change from rest, where rest is 0 for
 * position and rotation and 1 for scale. Sampling changes nothing, so times may be asked for in
 * any order.
 */
#include "engine/animation/Track.h"

#include "engine/scene/Fields.h"

namespace engine {

void Channel::Wave::Describe(Fields& fields) {
    fields.Optional("around", around);
    fields.Optional("swing", swing);
    fields.Optional("bounce", bounce);
    fields.Optional("spin", spin);
    fields.Optional("cycles", cycles);
    fields.Optional("phase", phase);
}

void ReadJson(const JsonNode& node, Channel& channel) {
    channel = {};
    if (node.IsObject()) return Fields::Load(node, channel.wave_.emplace());
    for (const JsonNode& element : node.Elements()) {
        if (element.Size() != 2 && element.Size() != 3) element.Fail("expected [time, value] or [time, value, ease]");
        Channel::Key key{element.At(0).AsFloat()};
        // Strictly rising, because Sample divides by the gap between two keys.
        if (key.time < 0 || (!channel.keys_.empty() && key.time <= channel.End()))
            element.Fail("expected rising times");
        ReadJson(element.At(1), key.value);
        if (element.Size() == 3) ReadJson(element.At(2), key.ease);
        channel.keys_.push_back(key);
    }
}

Vec3 Channel::Sample(float time, float clipLength, Vec3 rest) const {
    if (wave_) {
        // Halfway through a clip, 2 cycles and a phase of 0.25 make 1.25 turns, where the sine
        // peaks at 1.
        const float turns = time / clipLength * wave_->cycles + wave_->phase;
        const float sine = std::sin(2 * kPi * turns);
        return wave_->around.value_or(rest) + wave_->swing * sine + wave_->bounce * std::abs(sine) +
               wave_->spin * turns;
    }
    // Rest acts as a key at time 0, so a late first key is eased into.
    Key from{0, rest};
    for (const Key& to : keys_) {
        // Not Lerp: some easings overshoot.
        if (time < to.time)
            return from.value + (to.value - from.value) * Evaluate(to.ease, (time - from.time) / (to.time - from.time));
        from = to;
    }
    return from.value;
}

TrackPose Track::Sample(float time, float clipLength) const {
    return {position.Sample(time, clipLength, {}),
            rotation.IsEmpty() ? Quat{} : Euler(rotation.Sample(time, clipLength, {})),
            scale.Sample(time, clipLength, Vec3{1})};
}

std::optional<bool> Track::IsActiveAt(float time) const {
    std::optional<bool> shown;
    for (const auto& [from, value] : active)
        if (from <= time) shown = value;
    return shown;
}

float Track::End() const {
    // A wave counts as 0 here, so it fits a clip of any length.
    return std::max({position.End(), rotation.End(), scale.End(), active.empty() ? 0 : active.back().first});
}

void Track::Describe(Fields& fields) {
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    std::vector<std::array<JsonNode, 2>> switches;
    fields.Optional("active", switches);
    for (const auto& [time, value] : switches) {
        if (!active.empty() && time.AsFloat() <= active.back().first) time.Fail("expected rising times");
        active.emplace_back(time.AsFloat(), value.AsBool());
    }
}

}  // namespace engine
