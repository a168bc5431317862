#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A JSON object that came from outside the program, and may be anything. Unlike content, it never fails: a member
/// that is missing or of another kind is none, and a text that is no object has no members.
class OutsideJson {
public:
    explicit OutsideJson(std::string_view text);
    ~OutsideJson();

    std::optional<std::string> Text(const char* key) const;
    std::optional<bool> Flag(const char* key) const;
    /// Stops at the limits of an int.
    std::optional<int> Integer(const char* key) const;

private:
    const nlohmann::json& Member(const char* key) const;

    std::unique_ptr<nlohmann::json> root_;
};

}  // namespace engine
