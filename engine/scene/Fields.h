#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/JsonNode.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Where the references of a component under construction are looked up.
class ReferenceScope {
public:
    /// Null when no object matches.
    virtual SceneObject* Resolve(std::string_view reference) const = 0;

protected:
    ~ReferenceScope() = default;
};

/// Reads one JSON object into whatever declares its fields in `Describe(Fields&)`: a component, a settings object or
/// a plain record. The one declaration serves loading and checking; a member that nobody declares is an error.
///
/// A field can be anything with a ReadJson overload or a Describe, a vector, array, optional or text-keyed OrderedMap
/// of such things, or a Ref to an object or component. A Ref is written as the name or the tail of the path of an
/// object, the nearest one winning (below this object, then below its parent, and so on), or "." for this object.
class Fields {
public:
    template <class Record>
    static void Load(const JsonNode& node, Record& record, const ReferenceScope* scope = nullptr) {
        Fields fields(node, scope);
        record.Describe(fields);
        fields.RejectUndeclared();
    }

    Fields(const JsonNode& node, const ReferenceScope* scope);

    /// Keeps its value when the content leaves it out.
    template <class T>
    void Optional(std::string_view name, T& value) {
        if (const JsonNode node = Take(name)) Read(node, value);
    }
    template <class T>
    void Required(std::string_view name, T& value) {
        const JsonNode node = Take(name);
        Read(node ? node : node_.Get(name), value);
    }
    /// A required reference that the content leaves out means the object named like the field.
    template <class T>
    void Required(std::string_view name, Ref<T>& value) {
        if (const JsonNode node = Take(name)) return Read(node, value);
        value = Resolve<T>(node_, name);
    }
    /// An optional enumeration, written as one of `names`, which stand for 0, 1, 2, ...
    template <class Enum>
    void Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
        if (const JsonNode node = Take(name)) value = static_cast<Enum>(IndexOf(node, names));
    }

    /// Reports a value that breaks a rule of the record's own.
    void Check(bool holds, std::string_view problem) const {
        if (!holds) node_.Fail(problem);
    }
    void RejectUndeclared() const;

    /// The position of a text among `names`; fails with the list when it is none of them.
    static int IndexOf(const JsonNode& node, std::span<const std::string_view> names);

private:
    /// A member that is null counts as left out.
    JsonNode Take(std::string_view name);
    SceneObject* ResolveObject(const JsonNode& place, std::string_view reference) const;
    [[noreturn]] static void FailMissingComponent(const JsonNode& place, const SceneObject& object,
                                                  const std::type_info& type);
    static void ExpectSize(const JsonNode& node, std::size_t size);

    template <class T>
    T* Resolve(const JsonNode& place, std::string_view reference) const {
        SceneObject* object = ResolveObject(place, reference);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            if (T* component = object->GetComponent<T>()) return component;
            FailMissingComponent(place, *object, typeid(T));
        }
    }

    template <class T>
    void Read(const JsonNode& node, T& value) const {
        if constexpr (requires(Fields & fields) { value.Describe(fields); })
            Load(node, value, scope_);
        else
            ReadJson(node, value);
    }
    template <class T>
    void Read(const JsonNode& node, Ref<T>& value) const {
        value = Resolve<T>(node, node.AsString());
    }
    template <class T>
    void Read(const JsonNode& node, std::optional<T>& value) const {
        Read(node, value.emplace());
    }
    template <class T>
    void Read(const JsonNode& node, std::vector<T>& values) const {
        values.clear();
        values.resize(node.Size());
        for (std::size_t i = 0; i < values.size(); ++i) Read(node.At(i), values[i]);
    }
    template <class T, std::size_t N>
    void Read(const JsonNode& node, std::array<T, N>& values) const {
        ExpectSize(node, N);
        for (std::size_t i = 0; i < N; ++i) Read(node.At(i), values[i]);
    }
    template <class T>
    void Read(const JsonNode& node, OrderedMap<std::string, T>& values) const {
        values.clear();
        for (const auto& [key, member] : node.Members()) Read(member, values[std::string(key)]);
    }

    JsonNode node_;
    const ReferenceScope* scope_;
    std::vector<std::string_view> declared_;
};

/// Reads the settings object data/settings/<path>.json.
template <class Settings>
Settings LoadSettings(std::string_view path) {
    Settings settings;
    Fields::Load(JsonDocument::Load("settings/" + std::string(path)), settings);
    return settings;
}

}  // namespace engine
