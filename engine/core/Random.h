#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    std::uint64_t State() const { return state_; }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's stream. Drawing and particles keep streams of their own, so that they cannot change the game.
namespace Random {

RandomStream& Stream();
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline float Value() {
    return Stream().Value();
}

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace engine
