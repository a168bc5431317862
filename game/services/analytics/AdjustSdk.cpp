/*
 * Passes the component's token, environment and log level to the device's attribution service,
 * together with switches that are fixed here.
 */
#include "game/services/analytics/AdjustSdk.h"

#include "device/Device.h"

REGISTER_COMPONENT(AdjustSdk);

void AdjustSdk::Start() const {
    device::Current().attribution->Start({
        .appToken = appToken,
        .environment = environment,
        .allowSuppressLogLevel = true,
        .logLevel = logLevel,
        .sendInBackground = false,
        .eventBuffering = false,
        .launchDeferredDeepLinks = true,
    });
}
