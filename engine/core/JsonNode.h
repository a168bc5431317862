#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

using Json = nlohmann::ordered_json;
class JsonDocument;

/// A read-only view of one value of a JSON document, which must outlive it. Asking for the wrong kind of value
/// throws a ContentError that names the file and the place.
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(const JsonDocument& document, const Json& value) : document_(&document), value_(&value) {}

    /// False for what Find did not find.
    explicit operator bool() const { return value_ != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// An array's length and elements.
    std::size_t Size() const;
    JsonNode At(std::size_t index) const;
    std::vector<JsonNode> Elements() const;

    /// An object's members; Get insists that the member exists.
    JsonNode Find(std::string_view key) const;
    JsonNode Get(std::string_view key) const;
    std::vector<std::pair<std::string_view, JsonNode>> Members() const;

    /// Throws "<file>: <place>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    const Json& Raw() const { return *value_; }

private:
    const JsonDocument* document_ = nullptr;
    const Json* value_ = nullptr;
};

/// A JSON text, parsed. Comments are allowed.
class JsonDocument {
public:
    /// `file` is what errors call the text. Throws a ContentError with line and column.
    JsonDocument(std::string file, std::string_view text);
    JsonDocument(std::string file, std::unique_ptr<Json> root);
    ~JsonDocument();

    /// The resource `path` + ".json", read once in a run. Throws a ContentError when it is missing or malformed.
    static JsonNode Load(std::string_view path);

    JsonNode Root() const { return {*this, *root_}; }
    const std::string& File() const { return file_; }

private:
    std::string file_;
    std::unique_ptr<Json> root_;
};

// A type becomes readable from content, and so usable as a field, through an overload of ReadJson in its namespace.
inline void ReadJson(const JsonNode& node, bool& value) {
    value = node.AsBool();
}
inline void ReadJson(const JsonNode& node, int& value) {
    value = node.AsInt();
}
inline void ReadJson(const JsonNode& node, std::int64_t& value) {
    value = node.AsInt64();
}
inline void ReadJson(const JsonNode& node, std::uint64_t& value) {
    value = node.AsUInt64();
}
inline void ReadJson(const JsonNode& node, float& value) {
    value = node.AsFloat();
}
inline void ReadJson(const JsonNode& node, double& value) {
    value = node.AsDouble();
}
inline void ReadJson(const JsonNode& node, std::string& value) {
    value = node.AsString();
}
inline void ReadJson(const JsonNode& node, JsonNode& value) {
    value = node;
}
/// A vector is a list of numbers, or one number for all its components.
void ReadJson(const JsonNode& node, Vec2& value);
void ReadJson(const JsonNode& node, Vec3& value);
void ReadJson(const JsonNode& node, Vec4& value);
/// [x, y, width, height].
void ReadJson(const JsonNode& node, Rect& value);
void ReadJson(const JsonNode& node, Color& value);

}  // namespace engine
