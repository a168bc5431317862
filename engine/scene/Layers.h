#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class JsonNode;

/// A set of layers. Content writes it as a list of layer names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    void Add(int layer) { bits |= 1u << layer; }
};

void ReadJson(const JsonNode& node, LayerMask& mask);

/// Every object is on one of 32 layers. "Default" and "UI" are built in; data/settings/Layers.json names the rest.
namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;

/// Throws a ContentError for an unknown name.
int Named(std::string_view name);
int Named(const JsonNode& name);

}  // namespace Layers
}  // namespace engine
