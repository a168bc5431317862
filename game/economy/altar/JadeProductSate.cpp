/*
 * Turns the bought flags into JSON and back, as two parallel arrays in which a key and its value
 * share an index.
 */
#include "game/economy/altar/JadeProductSate.h"

#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"

using namespace engine;

std::optional<JadeProductSate> JadeProductSate::FromJson(std::string_view text) {
    try {
        const JsonDocument document("the altar's offer", text);
        const JsonNode keys = document.Root().Get("keys");
        const JsonNode values = document.Root().Get("values");
        JadeProductSate state;
        for (std::size_t i = 0; i < std::min(keys.Size(), values.Size()); ++i)
            state.KVDic[keys.At(i).AsInt()] = values.At(i).AsBool();
        return state;
    } catch (const ContentError&) {
        // JadeStoreCtr takes this as an unreadable save and draws a new offer.
        return std::nullopt;
    }
}

std::string JadeProductSate::ToJson() const {
    std::string keys, values;
    for (const auto& [id, bought] : KVDic) {
        // Both strings grow in step, so an empty `keys` marks the first entry for both, and one
        // comma serves the two.
        const char* comma = keys.empty() ? "" : ",";
        keys += Format("{0}{1}", comma, id);
        values += Format("{0}{1}", comma, bought);
    }
    return Format(R"({{"keys":[{0}],"values":[{1}]}})", keys, values);
}
