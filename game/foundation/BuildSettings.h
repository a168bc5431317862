#pragma once

#include <string>

namespace engine {
class Fields;
}

/// The passwords, keys and tokens of this build: data/settings/Build.json. They belong in no log.
struct BuildSettings {
    /// Read once in a run.
    static const BuildSettings& Get();
    void Describe(engine::Fields& fields);

    std::string savePassword;
};
