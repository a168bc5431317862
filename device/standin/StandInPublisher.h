#pragma once

#include <memory>

#include "device/PublisherPlatform.h"

namespace device {

class AnalyticsFile;

/// Sells through the sheet "TestStore", for nothing, or fails as StandIns().store says. Records go to a local file.
class StandInPublisher : public PublisherPlatform {
public:
    explicit StandInPublisher(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

    void setPayCallback(PayCallback callback) override { payCallback_ = std::move(callback); }
    void initDc() override {}
    void setGameLevel(const std::string& level) override;
    std::string getUserId() override { return "test-player"; }
    std::optional<std::string> getPrice(const std::string& productId) override;
    void callPay(int payType, const std::string& productId, const std::string& extra) override;
    void dc(const std::string& log, const std::string& extra) override;

private:
    std::shared_ptr<AnalyticsFile> file_;
    PayCallback payCallback_;
};

}  // namespace device
