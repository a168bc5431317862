#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace device {

class Attribution;
class Haptics;
class PublisherPlatform;
class StorePage;
class UsageAnalytics;
class VideoAdNetwork;

/// The kind of device that the game behaves as. Videos and purchases exist on Android only.
enum class PlatformKind { Android, Ios, Desktop };

/// Reads "android", "ios" or "desktop".
std::optional<PlatformKind> ParsePlatformKind(std::string_view name);

/// The outside services of one run. The program fills it in before the game boots, usually with InstallStandIns.
struct Services {
    PlatformKind platform = PlatformKind::Desktop;
    std::shared_ptr<VideoAdNetwork> ads;
    std::shared_ptr<PublisherPlatform> publisher;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<UsageAnalytics> analytics;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<StorePage> storePage;
};

/// The run's services, none of them null. A run that installs nothing is a desktop with the stand-ins.
Services& Current();
void Install(Services services);

inline bool IsAndroid() {
    return Current().platform == PlatformKind::Android;
}
inline bool IsPhone() {
    return Current().platform != PlatformKind::Desktop;
}

}  // namespace device
