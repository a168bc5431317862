/*
 * Turns calls to the two analytics services into lines of the analytics file, each tagged with its
 * service. Values are written as texts, numbers included. Most of the variety lies in which keys a
 * line gets, since the file itself adds the time.
 */
#include "device/standin/StandInAnalytics.h"

#include "device/standin/AnalyticsFile.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"

namespace device {

namespace {

constexpr char kAttribution[] = "attribution";
constexpr char kUsage[] = "usage";

std::string Text(const auto& value) {
    return engine::Format("{0}", value);
}

/// The real service knows which event it gave a token to.
std::string_view EventOfToken(const std::string& token) {
    // Searches the settings from event name to token, and returns the first name whose token
    // matches.
    for (const auto& [event, known] : engine::JsonDocument::Load("settings/AttributionEvents").Members())
        if (known.AsString() == token) return event;
    return "unknown";
}

}  // namespace

void StandInAttribution::Start(const AttributionConfig& config) {
    const bool production = config.environment == AttributionEnvironment::Production;
    file_->Append(kAttribution, "start", {{"environment", production ? "production" : "sandbox"}});
}

// The line carries the event's name in place of the token. A token that is not in the settings is
// logged as "unknown".
void StandInAttribution::TrackEvent(const std::string& eventToken) {
    file_->Append(kAttribution, EventOfToken(eventToken));
}

void StandInUsageAnalytics::Start(std::string_view /*appKey*/, std::string_view channel) {
    file_->Append(kUsage, "start", {{"channel", Text(channel)}});
}

void StandInUsageAnalytics::Event(std::string_view eventId, std::optional<std::string_view> label) {
    AnalyticsFile::Values values;
    // Without a label the key is left out; an empty label is written as an empty text.
    if (label) values.emplace_back("label", *label);
    file_->Append(kUsage, eventId, values);
}

// Goes out as a plain event: level 12 becomes the event "user_level" with the label "12".
void StandInUsageAnalytics::SetUserLevel(int level) {
    Event("user_level", Text(level));
}

void StandInUsageAnalytics::Buy(std::string_view item, int amount, double price) {
    // An amount of 3 is stored as the text "3", because the file's values are strings.
    file_->Append(kUsage, "buy", {{"item", Text(item)}, {"amount", Text(amount)}, {"price", Text(price)}});
}

void StandInUsageAnalytics::Pay(double cash, int source, double coin) {
    file_->Append(kUsage, "pay", {{"cash", Text(cash)}, {"source", Text(source)}, {"coin", Text(coin)}});
}

}  // namespace device
