/*
 * Reads a component's JSON fields and notes each name that is asked for, so that leftover names
 * can be reported as unknown. Take does the noting and RejectUndeclared the comparison, which
 * makes sense only after all fields are declared. The other methods check values and report a
 * mismatch at the node that caused it.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace engine {
namespace {

std::string ListOf(std::span<const std::string_view> names) {
    std::string list;
    for (const std::string_view name : names) list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

}  // namespace

Fields::Fields(const JsonNode& node, const ReferenceScope* scope) : node_(node), scope_(scope) {
    constexpr std::size_t kUsualFieldCount = 16;
    declared_.reserve(kUsualFieldCount);
}

JsonNode Fields::Take(std::string_view name) {
    // Noted even when the member is absent, so the list in the error message is complete. The view
    // is stored, so the name must outlive this object.
    declared_.push_back(name);
    const JsonNode member = node_.Find(name);
    // An explicit null counts as left out.
    return member && !member.IsNull() ? member : JsonNode{};
}

void Fields::RejectUndeclared() const {
    for (const auto& [name, member] : node_.Members())
        if (std::ranges::find(declared_, name) == declared_.end())
            member.Fail("unknown field; expected one of " + ListOf(declared_));
}

int Fields::IndexOf(const JsonNode& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsString());
    if (found == names.end()) node.Fail(Format("expected one of {0}, found \"{1}\"", ListOf(names), node.AsString()));
    // The result is the position in `names`, so the order of that list matters to the caller.
    return static_cast<int>(found - names.begin());
}

SceneObject* Fields::ResolveObject(const JsonNode& place, std::string_view reference) const {
    // Without a scope, every reference fails as not found.
    if (SceneObject* object = scope_ ? scope_->Resolve(reference) : nullptr) return object;
    place.Fail(Format("expected an object \"{0}\" in the same template or scene", reference));
}

void Fields::FailMissingComponent(const JsonNode& place, const SceneObject& object, const std::type_info& type) {
    place.Fail(Format("expected a component {0} on \"{1}\"", TypeName(type), object.Name()));
}

void Fields::ExpectSize(const JsonNode& node, std::size_t size) {
    if (node.Size() != size) node.Fail(Format("expected a list of {0}, found a list of {1}", size, node.Size()));
}

}  // namespace engine
