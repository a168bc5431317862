#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/EngineTypes.h"
#include "game/foundation/Singleton.h"

namespace device {
class PublisherPlatform;
}

/// The game's only connection to the publisher's platform, which exists on Android alone. Init, SetGameUserLevel and
/// GetUserId bind the platform; GetPrice, Purchase and DC do nothing until one of them has.
class QuimoraSDK : public ZubGameApi::Singleton<QuimoraSDK> {
public:
    using OnQMPayResult = std::function<void(const std::string& data)>;
    /// Keys and values, alternating.
    using Record = std::vector<std::string>;

    void Init();
    /// Binds the platform on first use; null off Android.
    device::PublisherPlatform* KpwJavaClass();

    void SetGameUserLevel(const std::string& level);
    std::string GetUserId();
    std::optional<std::string> GetPrice(const std::string& productId);
    /// False when no platform took the order, so that no pay result will follow.
    bool Purchase(const std::string& productId);
    /// Sends one record to the publisher's data collection.
    void DC(const Record& logMap, const std::optional<Record>& extractMap);

    void SubscribePayResult(const Object* owner, OnQMPayResult handler);
    void UnsubcribePayResult(const Object* owner);
    /// Hands the platform's answer to the subscribers in the next step.
    void OnPayResult(const std::string& data);

private:
    Signal<const std::string&> payResultCb;
    std::shared_ptr<device::PublisherPlatform> _kpw;
};
