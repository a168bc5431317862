#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Fields;

/// A vector that changes over a clip: eased key frames, or a wave.
class Channel {
public:
    bool IsEmpty() const { return keys_.empty() && !wave_; }
    /// The time of the last key.
    float End() const { return keys_.empty() ? 0 : keys_.back().time; }
    /// `rest` is the value of an empty channel, the one before a first key that comes late, and a wave's middle.
    Vec3 Sample(float time, float clipLength, Vec3 rest) const;

    friend void ReadJson(const JsonNode& node, Channel& channel);

private:
    struct Key {
        float time = 0;
        Vec3 value;
        Ease ease = Ease::InOutSine;  ///< Of the way to this key.
    };
    struct Wave {
        std::optional<Vec3> around;
        Vec3 swing, bounce, spin;
        float cycles = 1;
        float phase = 0;

        void Describe(Fields& fields);
    };

    std::vector<Key> keys_;
    std::optional<Wave> wave_;
};

/// A change to a transform at rest.
struct TrackPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// What one clip does to one part or object.
struct Track {
    Channel position, rotation, scale;
    /// From each time on, whether the target is shown.
    std::vector<std::pair<float, bool>> active;

    TrackPose Sample(float time, float clipLength) const;
    /// Nothing before the first switch.
    std::optional<bool> IsActiveAt(float time) const;
    float End() const;

    void Describe(Fields& fields);
};

}  // namespace engine
