/*
 * Reads JSON through JsonNode, a view of one value that also refers to its document.
 * JsonDocument::Load parses a file and keeps the result for the run, and the nodes point into it.
 * The typed readers check a value with Expect before they use it; a mismatch ends in Fail, which
 * throws a ContentError with the file and the place. The place is searched for only then, so nodes
 * need not carry a path.
 */
#include "engine/core/JsonNode.h"

#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

/// Deeper than any content; copying, merging and printing a value recurse, so there has to be a limit.
constexpr int kMaxDepth = 100;

// A std::map does not move its elements when others are added, so nodes of documents loaded
// earlier stay valid. std::less<> lets Load search by a string_view without making a string.
struct LoadedDocuments {
    std::map<std::string, JsonDocument, std::less<>> byPath;
};

/// Finds the way from `from` down to `target`, as in `children["Title"].Label.size`.
bool FindPlace(const Json& from, const Json* target, std::string& place) {
    // Compares addresses, not values, since equal values may stand in several places.
    if (&from == target) return true;
    if (!from.is_structured()) return false;
    int index = 0;
    for (auto member = from.begin(); member != from.end(); ++member, ++index) {
        if (!FindPlace(*member, target, place)) continue;
        // Find gives end() for a value that is not an object, so a plain number in a list is named
        // by its index, as in `[2]`. The path grows from its end: each level puts its own part in
        // front on the way back.
        const auto name = member->find("name");
        if (from.is_object())
            place.insert(0, '.' + member.key());
        else
            place.insert(
                0, '[' + (name != member->end() && name->is_string() ? name->dump() : std::to_string(index)) + ']');
        return true;
    }
    return false;
}

// Returns only if `holds` is true, because Fail throws; callers may read the value right after it.
void Expect(const JsonNode& node, bool holds, std::string_view expected) {
    if (holds) return;
    const Json& value = node.Raw();
    // Lists and objects are only summed up, to keep the message short. The replace handler keeps
    // dump from throwing on text that is not valid UTF-8.
    const std::string found = value.is_array()    ? Format("a list of {0}", value.size())
                              : value.is_object() ? "an object"
                                                  : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    node.Fail(Format("expected {0}, found {1}", expected, found));
}

template <class Integer>
Integer ReadInteger(const JsonNode& node) {
    const Json& value = node.Raw();
    Expect(node, value.is_number_integer(), "a whole number");
    // The parser stores numbers without a minus sign as unsigned, so each kind is compared in its
    // own type. Thus 3000000000 is refused for an int and -1 for an unsigned type, where a bare
    // get would convert them silently.
    const bool fits = value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                                 : std::in_range<Integer>(value.get<std::int64_t>());
    Expect(node, fits, "a whole number within range");
    return value.get<Integer>();
}

template <class Vector>
void ReadVector(const JsonNode& node, Vector& value) {
    // One number may stand in place of the list; it goes to the vector's one-value constructor.
    if (node.IsNumber()) {
        value = Vector{node.AsFloat()};
        return;
    }
    // Tested before the call, so that the message is formatted only on failure.
    if (!node.IsArray() || std::cmp_not_equal(node.Size(), Vector::length()))
        Expect(node, false, Format("a list of {0} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) value[i] = node.At(i).AsFloat();
}

std::unique_ptr<Json> Parse(const std::string& file, std::string_view text) {
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // A ContentError is no Json::exception, so it passes the catch below unchanged.
        if (depth > kMaxDepth) throw ContentError(file + ": nested too deeply");
        return true;
    };
    try {
        return std::make_unique<Json>(
            Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    } catch (const Json::exception& error) {
        // The library's text starts with its own error code in brackets.
        const std::string_view what = error.what();
        // What follows the bracket begins with a space, so the pattern has none after its colon.
        // Without a bracket, npos + 1 is 0 and the whole text stays.
        throw ContentError(Format("{0}:{1}", file, what.substr(what.find(']') + 1)));
    }
}

}  // namespace

bool JsonNode::IsNull() const {
    return value_->is_null();
}
bool JsonNode::IsBool() const {
    return value_->is_boolean();
}
bool JsonNode::IsNumber() const {
    return value_->is_number();
}
bool JsonNode::IsString() const {
    return value_->is_string();
}
bool JsonNode::IsArray() const {
    return value_->is_array();
}
bool JsonNode::IsObject() const {
    return value_->is_object();
}

bool JsonNode::AsBool() const {
    Expect(*this, IsBool(), "true or false");
    return value_->get<bool>();
}

int JsonNode::AsInt() const {
    return ReadInteger<int>(*this);
}
std::int64_t JsonNode::AsInt64() const {
    return ReadInteger<std::int64_t>(*this);
}
std::uint64_t JsonNode::AsUInt64() const {
    return ReadInteger<std::uint64_t>(*this);
}

float JsonNode::AsFloat() const {
    const double value = AsDouble();
    // A double such as 1e300 is refused here, as the cast below could not represent it.
    Expect(*this, std::abs(value) <= std::numeric_limits<float>::max(), "a number within range");
    return static_cast<float>(value);
}

double JsonNode::AsDouble() const {
    Expect(*this, IsNumber(), "a number");
    return value_->get<double>();
}

// The reference points into the document and is valid only as long as that value is.
const std::string& JsonNode::AsString() const {
    Expect(*this, IsString(), "a text");
    return value_->get_ref<const std::string&>();
}

std::size_t JsonNode::Size() const {
    Expect(*this, IsArray(), "a list");
    return value_->size();
}

JsonNode JsonNode::At(std::size_t index) const {
    // Index 3 in a list of two reports "expected a list of at least 4, found a list of 2".
    if (index >= Size()) Expect(*this, false, Format("a list of at least {0}", index + 1));
    return {*document_, (*value_)[index]};
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> elements;
    elements.reserve(Size());
    for (const Json& element : *value_) elements.emplace_back(*document_, element);
    return elements;
}

// Compares the keys one after another. A missing member gives an empty node, which tests false,
// and is an error only in Get.
JsonNode JsonNode::Find(std::string_view key) const {
    Expect(*this, IsObject(), "an object");
    for (const auto& [name, member] : value_->get_ref<const Json::object_t&>())
        if (name == key) return {*document_, member};
    return {};
}

JsonNode JsonNode::Get(std::string_view key) const {
    const JsonNode member = Find(key);
    // Fails on the object itself, so the message names the place that lacks the member.
    if (!member) Fail(Format("expected a member \"{0}\"", key));
    return member;
}

// The names are views into the document, like the nodes beside them.
std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
    Expect(*this, IsObject(), "an object");
    std::vector<std::pair<std::string_view, JsonNode>> members;
    members.reserve(value_->size());
    for (const auto& [name, member] : value_->get_ref<const Json::object_t&>())
        members.emplace_back(name, JsonNode{*document_, member});
    return members;
}

void JsonNode::Fail(std::string_view problem) const {
    std::string place;
    FindPlace(document_->Root().Raw(), value_, place);
    // `.Label.size` becomes `Label.size`, while a path that begins with a bracket stays. For the
    // root the path is empty.
    if (place.starts_with('.')) place.erase(0, 1);
    throw ContentError(Format("{0}: {1}: {2}", document_->File(), place.empty() ? "top level" : place, problem));
}

// Parse reads file_, as the parameter has been moved from by then; file_ must therefore be
// declared before root_, because members are initialised in that order.
JsonDocument::JsonDocument(std::string file, std::string_view text)
    : file_(std::move(file)), root_(Parse(file_, text)) {}

JsonDocument::JsonDocument(std::string file, std::unique_ptr<Json> root)
    : file_(std::move(file)), root_(std::move(root)) {}

JsonDocument::~JsonDocument() = default;

JsonNode JsonDocument::Load(std::string_view path) {
    // The key is the path without ".json", just as the caller gives it.
    auto& documents = PerRun<LoadedDocuments>().byPath;
    if (const auto known = documents.find(path); known != documents.end()) return known->second.Root();
    const std::string file = std::string(path) + ".json";
    const auto text = Resources::ReadFile(file);
    if (!text) throw ContentError(file + ": the file is missing");
    // If parsing throws, nothing is stored, and the next Load of this path reads the file again.
    return documents.try_emplace(std::string(path), file, *text).first->second.Root();
}

void ReadJson(const JsonNode& node, Vec2& value) {
    ReadVector(node, value);
}
void ReadJson(const JsonNode& node, Vec3& value) {
    ReadVector(node, value);
}
void ReadJson(const JsonNode& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadJson(const JsonNode& node, Rect& value) {
    Vec4 numbers;
    ReadVector(node, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadJson(const JsonNode& node, Color& value) {
    // A list gives the four channels as numbers, and they are not limited to 0 to 1 here.
    if (node.IsArray()) {
        Vec4 numbers;
        ReadVector(node, numbers);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
        return;
    }
    // `text` is the node itself for "#FF8000", or the palette's entry for a name. An entry must
    // hold the digits, since it is not looked up again.
    const JsonNode text = node.AsString().starts_with('#') ? node : JsonDocument::Load("palette").Find(node.AsString());
    Expect(node, static_cast<bool>(text), "a colour of palette.json");
    const auto color = ParseColor(text.AsString());
    // Reported on `text`, so a bad palette entry is blamed on palette.json and not on the file
    // that uses its name.
    Expect(text, color.has_value(), "\"#RRGGBB\" or \"#RRGGBBAA\"");
    value = *color;
}

}  // namespace engine
