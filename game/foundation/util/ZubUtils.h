#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

/// Number and time texts for the screens, and other small things.
struct ZubUtils {
    /// In full below 100000; from there on short, as "123.5k", with at most `digits` decimals.
    static std::string ConvertIntToString(double value, int digits);
    /// A negative time shows as zero.
    static std::string FormatTime_MM_SS(int totalSeconds);
    static std::string FormatTime_HH_MM_SS(int totalSeconds);

    /// Moves the target and its active descendants to the layer.
    static void ChangeLayer(engine::SceneObject* target, std::string_view layerName);
    static void ChangeLayer(engine::SceneObject* target, int layer);
    /// The same, with the inactive descendants too.
    static void ChangeLayerOfAll(engine::SceneObject* target, int layer);

    /// A number that orders versions of the form "1.2.0"; 0 for any other text.
    static std::uint64_t GetVersionCode(std::string_view version);
};
