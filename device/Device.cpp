/*
 * Keeps the run's services in one slot that Install fills or overwrites and Current reads.
 */
#include "device/Device.h"

#include "device/standin/StandIns.h"
#include "engine/core/RunState.h"

namespace device {

namespace {
std::optional<Services>& Installed() {
    return engine::PerRun<std::optional<Services>>();
}
}  // namespace

std::optional<PlatformKind> ParsePlatformKind(std::string_view name) {
    if (name == "android") return PlatformKind::Android;
    if (name == "ios") return PlatformKind::Ios;
    if (name == "desktop") return PlatformKind::Desktop;
    return std::nullopt;
}

Services& Current() {
    // InstallStandIns ends in Install, which fills the slot, so the dereference below has a value.
    // A later Install still replaces these defaults.
    if (!Installed()) InstallStandIns(PlatformKind::Desktop);
    return *Installed();
}

void Install(Services services) {
    Installed() = std::move(services);
}

}  // namespace device
