/*
 * Loads the build's settings on first use and hands out the same object for the rest of the run.
 */
#include "game/foundation/BuildSettings.h"

#include <cctype>

#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace {

constexpr std::size_t kSavePasswordLength = 32;

}  // namespace

const BuildSettings& BuildSettings::Get() {
    auto& settings = engine::PerRun<std::optional<BuildSettings>>();
    if (!settings) settings = engine::LoadSettings<BuildSettings>("Build");
    return *settings;
}

void BuildSettings::Describe(engine::Fields& fields) {
    fields.Required("savePassword", savePassword);
    // The parameter is unsigned because isalnum is undefined for negative values other than EOF,
    // which a plain char could hold.
    const bool isPlain = std::ranges::all_of(savePassword, [](unsigned char c) { return std::isalnum(c); });
    fields.Check(isPlain && savePassword.size() == kSavePasswordLength, "savePassword must be 32 letters and digits");
}
