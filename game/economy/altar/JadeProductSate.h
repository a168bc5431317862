#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

/// Which products of an offer have been bought. Saved as {"keys":[3,7],"values":[false,true]}.
struct JadeProductSate {
    /// None for a text of another form. Keys without a value are dropped.
    static std::optional<JadeProductSate> FromJson(std::string_view text);
    std::string ToJson() const;
    const engine::OrderedMap<int, bool>& ToDictionary() const { return KVDic; }

    /// By product id, in the offer's order.
    engine::OrderedMap<int, bool> KVDic;
};
