#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A general answer of the publisher's platform. No call gives one yet.
struct BridgeResult {
    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_ERROR = -1;
    static constexpr int RESULT_TRUE = 200;
    static constexpr int RESULT_FALSE = 404;

    /// None for the empty text.
    static std::optional<BridgeResult> FromJson(std::string_view json);

    int status = 0;
    int errCode = 0;
    std::string errMsg;
    std::string excMsg;
};
