#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

/// Turns save values into JSON and back. A record takes part through a Describe that is a template, so that one list of
/// fields serves both ways.
namespace SaveJson {

/// Writes straight into a text: every coin that drops stores the achievement list anew.
class Writer {
public:
    template <class T>
    static std::string ToText(const T& value) {
        Writer writer;
        writer.Write(value);
        return std::move(writer.text_);
    }

    /// Called by a record's Describe.
    template <class T>
    void Optional(std::string_view name, const T& value) {
        Separate();
        WriteText(name);
        text_ += ':';
        Write(value);
    }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            text_ += std::to_string(value);
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteText(value);
        } else {
            text_ += '{';
            const_cast<T&>(value).Describe(*this);  // Not const only because it also serves reading.
            text_ += '}';
        }
    }
    template <class T>
    void Write(const std::vector<T>& values) {
        text_ += '[';
        for (const T& value : values) {
            Separate();
            Write(value);
        }
        text_ += ']';
    }
    template <class Key, class T>
    void Write(const engine::OrderedMap<Key, T>& values) {
        text_ += '{';
        for (const auto& [key, value] : values) Optional(engine::Format("{0}", key), value);
        text_ += '}';
    }

    void WriteText(std::string_view text);
    /// A comma, unless a list or an object has just begun.
    void Separate();

    std::string text_;
};

template <class T>
void Read(const engine::JsonNode& node, T& value) {
    if constexpr (requires(engine::Fields & fields) { value.Describe(fields); })
        engine::Fields::Load(node, value);
    else
        ReadJson(node, value);
}

template <class T>
void Read(const engine::JsonNode& node, std::vector<T>& values) {
    for (const engine::JsonNode& element : node.Elements()) Read(element, values.emplace_back());
}

template <class Key, class T>
void Read(const engine::JsonNode& node, engine::OrderedMap<Key, T>& values) {
    for (const auto& [name, member] : node.Members()) {
        if constexpr (std::is_same_v<Key, std::string>) {
            Read(member, values[Key(name)]);
        } else {
            const auto key = engine::ParseNumber<Key>(name);
            if (!key) member.Fail("expected a whole number as the name");
            Read(member, values[*key]);
        }
    }
}

/// Throws a ContentError that names the key.
template <class T>
T FromText(std::string_view key, std::string_view text) {
    const engine::JsonDocument document(engine::Format("save key {0}", key), text);
    T value{};
    Read(document.Root(), value);
    return value;
}

}  // namespace SaveJson
