#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Fields;
}

namespace remotecontroll {

/// What the configuration server answers.
struct RCData {
    /// Whatever is missing or malformed keeps its default.
    static RCData FromJson(std::string_view json);
    void Describe(engine::Fields& fields);

    bool enableIAP = false;
    /// Unlocks the developer panel.
    std::string cheatPasswd;
};

/// Where and when the configuration is fetched; a settings object.
struct RCSettings {
    void Describe(engine::Fields& fields);

    bool autoInitOnAwake = false;
    bool autoRequest = false;
    /// Seconds of game time.
    float autoRequestDelay = 0;
    /// Only the first is asked.
    std::vector<std::string> serverUrls;
    /// Decrypts the answer.
    std::string passwd;

    // Not used yet.
    RCData data;
};

}  // namespace remotecontroll
