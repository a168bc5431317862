/*
 * Looks up an event's token in the settings and hands it to the device's attribution service. Each
 * getter passes its own name as the key, so a key renamed in settings/AttributionEvents must be
 * renamed here too.
 */
#include "game/services/analytics/ADJustController.h"

#include "device/Attribution.h"
#include "device/Device.h"
#include "engine/core/JsonNode.h"

namespace ADJustController {

namespace {
const std::string& Token(std::string_view event) {
    return engine::JsonDocument::Load("settings/AttributionEvents").Get(event).AsString();
}
}  // namespace

// Takes a token, not an event's name, so pass it the result of a getter below.
void TrackjEvent(const std::string& token) {
    device::Current().attribution->TrackEvent(token);
}

const std::string& comeLevel_1() {
    return Token("comeLevel_1");
}

const std::string& comeLevel_5() {
    return Token("comeLevel_5");
}

const std::string& comeLevel_20() {
    return Token("comeLevel_20");
}

const std::string& comeLevel_40() {
    return Token("comeLevel_40");
}

const std::string& buttonAdClick() {
    return Token("buttonAdClick");
}

const std::string& videoShowSuccess() {
    return Token("videoShowSuccess");
}

}  // namespace ADJustController
