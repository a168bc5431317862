/*
 * Reads a platform answer from JSON; a number that the text does not give becomes 0, a missing
 * message the empty text.
 */
#include "game/services/dormant/BridgeResult.h"

#include "engine/net/OutsideJson.h"

std::optional<BridgeResult> BridgeResult::FromJson(std::string_view json) {
    if (json.empty()) return std::nullopt;
    const engine::OutsideJson answer(json);
    return BridgeResult{answer.Integer("status").value_or(0), answer.Integer("errCode").value_or(0),
                        answer.Text("errMsg").value_or(""), answer.Text("excMsg").value_or("")};
}
