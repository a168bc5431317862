/*
 * Advances a 64-bit state by a fixed step and scrambles it into each number, so equal seeds and
 * equal calls give equal results. The game's own stream is kept per run.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace engine {

// SplitMix64: tiny, and good from any seed.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit difference cannot overflow, even across the whole int range. Range(-2, 3) has a
    // count of 5, so a remainder of 4 gives 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Value());
}

float RandomStream::Value() {
    // A float holds every integer of 24 bits exactly, so both 0 and 1 can come up.
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / static_cast<float>(kLargest);
}

RandomStream& Random::Stream() {
    return PerRun<RandomStream>();
}

}  // namespace engine
