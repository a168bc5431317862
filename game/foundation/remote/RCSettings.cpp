/*
 * Maps the server's answer and the local settings object onto plain structs. The answer is read
 * leniently, while the settings must name every field but the last.
 */
#include "game/foundation/remote/RCSettings.h"

#include "engine/net/OutsideJson.h"
#include "engine/scene/Fields.h"

namespace remotecontroll {

using namespace engine;

RCData RCData::FromJson(std::string_view json) {
    const OutsideJson answer(json);
    // A missing password becomes empty, which RemoteControll::OnRequestDone treats as a failed
    // request.
    return {answer.Flag("enableIAP").value_or(false), answer.Text("cheatPasswd").value_or("")};
}

void RCData::Describe(Fields& fields) {
    fields.Optional("enableIAP", enableIAP);
    fields.Optional("cheatPasswd", cheatPasswd);
}

void RCSettings::Describe(Fields& fields) {
    fields.Required("autoInitOnAwake", autoInitOnAwake);
    fields.Required("autoRequest", autoRequest);
    fields.Required("autoRequestDelay", autoRequestDelay);
    fields.Required("serverUrls", serverUrls);
    fields.Required("passwd", passwd);
    fields.Optional("data", data);
}

}  // namespace remotecontroll
