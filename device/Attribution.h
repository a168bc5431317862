/*
 * Lets the game start an attribution service and report events to it by token, whatever
 * implementation is installed.
 */
#pragma once

#include <string>

namespace device {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Suppress };

// The defaults are the sandbox and normal logging, so a release has to ask for production itself.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeepLinks = false;
};

/// The service that tells which campaign brought a player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};

}  // namespace device
