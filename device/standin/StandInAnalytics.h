/*
 * Adapts the attribution and usage interfaces to a shared analytics file. Level calls are turned
 * into labelled events, while purchases and payments have keys of their own.
 */
#pragma once

#include <memory>

#include "device/Attribution.h"
#include "device/UsageAnalytics.h"

// The stand-ins of the two analytics services. They write to a local file, and leave keys and tokens out of it.
namespace device {

// A forward declaration is enough here, as the methods that use the file are defined in the source
// file.
class AnalyticsFile;

class StandInAttribution : public Attribution {
public:
    explicit StandInAttribution(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken) override;

private:
    std::shared_ptr<AnalyticsFile> file_;
};

class StandInUsageAnalytics : public UsageAnalytics {
public:
    explicit StandInUsageAnalytics(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

    void Start(std::string_view appKey, std::string_view channel) override;
    void Event(std::string_view eventId, std::optional<std::string_view> label) override;
    // The three level calls differ only in event name: StartLevel("3") writes "start_level" with
    // the label "3".
    void StartLevel(std::string_view level) override { Event("start_level", level); }
    void FailLevel(std::string_view level) override { Event("fail_level", level); }
    void FinishLevel(std::string_view level) override { Event("finish_level", level); }
    void SetUserLevel(int level) override;
    void Buy(std::string_view item, int amount, double price) override;
    void Pay(double cash, int source, double coin) override;

private:
    std::shared_ptr<AnalyticsFile> file_;
};

}  // namespace device
