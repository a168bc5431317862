/*
 * Turns numbers, times and version texts into forms for display or comparison, and sets the layer
 * across an object's tree. Input out of range is mapped to a plain value: negative times and
 * malformed versions become zero.
 */
#include "game/foundation/util/ZubUtils.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

struct Magnitude {
    double below;
    double scale;
    std::string_view pattern;
};

constexpr double kShortenedFrom = 100000;
// In rising order, since the first row with a bound above the value is taken.
constexpr Magnitude kMagnitudes[] = {
    {1e7, 1e-3, "{0}k"},   {1e9, 1e-6, "{0}m"},   {1e12, 1e-9, "{0}b"},
    {1e15, 1e-12, "{0}t"}, {1e18, 1e-15, "{0}q"}, {HUGE_VAL, 1e-18, "{0}s"},
};

double RoundHalfToEven(double value, int digits) {
    const double shift = std::pow(10, digits);
    return std::nearbyint(value * shift) / shift;
}

}  // namespace

std::string ZubUtils::ConvertIntToString(double value, int digits) {
    // 12345678 with one digit misses the 1e7 bound, is scaled to 12.345678 and gives 12.3m.
    if (value >= kShortenedFrom) {
        for (const auto& [below, scale, pattern] : kMagnitudes)
            if (value < below) return Format(pattern, RoundHalfToEven(value * scale, digits));
    }
    return std::to_string(SaturatingCast<std::int64_t>(std::round(value)));
}

std::string ZubUtils::FormatTime_MM_SS(int totalSeconds) {
    const int seconds = std::max(totalSeconds, 0);
    return Format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

std::string ZubUtils::FormatTime_HH_MM_SS(int totalSeconds) {
    const int seconds = std::max(totalSeconds, 0);
    // 3725 seconds give 1 hour and a rest of 125, so 01:02:05.
    return Format("{0:02}:{1}", seconds / 3600, FormatTime_MM_SS(seconds % 3600));
}

void ZubUtils::ChangeLayer(SceneObject* target, std::string_view layerName) {
    ChangeLayer(target, Layers::Named(layerName));
}

void ZubUtils::ChangeLayer(SceneObject* target, int layer) {
    target->SetLayer(layer);
    // An inactive child ends the descent there, so nothing beneath it changes layer either.
    for (SceneObject* child : target->Children())
        if (child->IsActive()) ChangeLayer(child, layer);
}

void ZubUtils::ChangeLayerOfAll(SceneObject* target, int layer) {
    target->Walk(Search::IncludeInactive, [layer](SceneObject& part) { part.SetLayer(layer); });
}

std::uint64_t ZubUtils::GetVersionCode(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    if (parts.size() != 3) return 0;
    std::uint64_t code = 0;
    for (const std::string& part : parts) {
        const auto number = ParseNumber<std::uint64_t>(part);
        if (!number) return 0;
        // 1.2.0 runs through 1 and 10002 to 100020000. The order holds while the second and third
        // numbers stay below 10000.
        code = SaturatingAdd(SaturatingMul(code, 10000), *number);
    }
    return code;
}
