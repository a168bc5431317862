/*
 * Turns layer names into numbers and lists of names into bit masks. Both Named overloads share one
 * lookup and differ in how they report an unknown name.
 */
#include "engine/scene/Layers.h"

#include <optional>

#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

std::optional<int> FindLayer(std::string_view name) {
    if (name == "Default") return Layers::kDefault;
    if (name == "UI") return Layers::kUi;
    // The built-in names were answered above, so a settings entry called "UI" has no effect.
    const JsonNode number = JsonDocument::Load("settings/Layers").Find(name);
    if (!number) return std::nullopt;
    if (number.AsInt() < 0 || number.AsInt() >= kLayerCount) number.Fail("expected a layer number from 0 to 31");
    return number.AsInt();
}

}  // namespace

int Layers::Named(std::string_view name) {
    if (const auto layer = FindLayer(name)) return *layer;
    throw ContentError(Format("settings/Layers.json: expected a layer \"{0}\"", name));
}

int Layers::Named(const JsonNode& name) {
    if (const auto layer = FindLayer(name.AsString())) return *layer;
    name.Fail(Format("expected a layer of settings/Layers.json, found \"{0}\"", name.AsString()));
}

// "Default" and "UI" give 1u << 0 | 1u << 5, which is 33.
LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.Add(Layers::Named(name));
    return mask;
}

void ReadJson(const JsonNode& node, LayerMask& mask) {
    // A new mask has all bits set, so it is cleared first; an empty list leaves no layers.
    mask.bits = 0;
    for (const JsonNode& name : node.Elements()) mask.Add(Layers::Named(name));
}

}  // namespace engine
