#pragma once

#include <functional>
#include <optional>
#include <string>

namespace device {

/// The publisher's platform: payment, prices, the player's id and data collection. The methods are spelt like the
/// static methods of its Android class, "com.zubgame.kpwapi.KPWAPI".
class PublisherPlatform {
public:
    /// Called on any thread with a JSON object whose "result" is "success", "failure" or "abort".
    using PayCallback = std::function<void(const std::string& json)>;

    virtual ~PublisherPlatform() = default;

    virtual void setPayCallback(PayCallback callback) = 0;
    virtual void initDc() = 0;
    virtual void setGameLevel(const std::string& level) = 0;
    virtual std::string getUserId() = 0;
    virtual std::optional<std::string> getPrice(const std::string& productId) = 0;
    virtual void callPay(int payType, const std::string& productId, const std::string& extra) = 0;
    /// One record: a JSON array of texts, and a second one or the empty text.
    virtual void dc(const std::string& log, const std::string& extra) = 0;
};

}  // namespace device
