#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class JsonNode;

/// A value that changes over a life, through evenly spaced keys. Content writes one value or a list of them.
template <class T>
struct Ramp {
    std::vector<T> keys;

    /// `fraction` runs from 0 to 1. Without keys the value is 1, or white.
    T At(float fraction) const {
        if (keys.empty()) return T{1};
        const float place = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
        const auto key = static_cast<std::size_t>(place);
        return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
    }
};

void ReadJson(const JsonNode& node, Ramp<float>& ramp);
void ReadJson(const JsonNode& node, Ramp<Color>& ramp);

}  // namespace engine
