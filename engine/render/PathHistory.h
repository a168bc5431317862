#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// Where a moving point has been lately, in a fixed number of samples, so that recording never allocates.
class PathHistory {
public:
    void Clear() { count_ = 0; }
    /// Call it in every step. `span` is how many seconds back the history must reach.
    void Record(double time, Vec3 position, float span);
    bool IsEmpty() const { return count_ == 0; }
    /// The nearest end for a time outside the history, which must not be empty.
    Vec3 At(double time) const;

private:
    struct Sample {
        double time = 0;
        Vec3 position;
    };
    static constexpr int kCapacity = 16;

    /// 0 is the newest.
    const Sample& Recent(int age) const { return samples_[(newest_ + kCapacity - age) % kCapacity]; }

    std::array<Sample, kCapacity> samples_;
    int newest_ = 0;
    int count_ = 0;
};

}  // namespace engine
