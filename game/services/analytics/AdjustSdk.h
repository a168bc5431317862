#pragma once

#include <string>

#include "device/Attribution.h"
#include "game/EngineTypes.h"

/// The attribution service's place in the scene, on the template "AdjustSdk". A build whose template lacks it reports
/// no attribution.
class AdjustSdk : public Component {
public:
    /// Starts the service with the values below.
    void Start() const;

    std::string appToken;
    device::AttributionLogLevel logLevel = device::AttributionLogLevel::Info;
    device::AttributionEnvironment environment = device::AttributionEnvironment::Sandbox;
};
