#include "engine/net/OutsideJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Saturate.h"

namespace engine {

OutsideJson::OutsideJson(std::string_view text)
    : root_(std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false))) {}

OutsideJson::~OutsideJson() = default;

std::optional<std::string> OutsideJson::Text(const char* key) const {
    const auto& member = Member(key);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

std::optional<bool> OutsideJson::Flag(const char* key) const {
    const auto& member = Member(key);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

std::optional<int> OutsideJson::Integer(const char* key) const {
    const auto& member = Member(key);
    return member.is_number() ? std::optional(SaturatingCast<int>(member.get<double>())) : std::nullopt;
}

const nlohmann::json& OutsideJson::Member(const char* key) const {
    static const nlohmann::json none;
    const auto found = root_->find(key);
    return found == root_->end() ? none : *found;
}

}  // namespace engine
