/*
 * Reads a ramp's keys from JSON, where a value that is not a list becomes the only key and so
 * holds for the whole life.
 */
#include "engine/render/Ramp.h"

#include "engine/core/JsonNode.h"

namespace engine {
namespace {

template <class T>
void ReadKeys(const std::vector<JsonNode>& nodes, Ramp<T>& ramp) {
    ramp.keys.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) ReadJson(nodes[i], ramp.keys[i]);
}

}  // namespace

void ReadJson(const JsonNode& node, Ramp<float>& ramp) {
    ReadKeys(node.IsArray() ? node.Elements() : std::vector{node}, ramp);
}

void ReadJson(const JsonNode& node, Ramp<Color>& ramp) {
    // A list of numbers is a single colour.
    const bool isList = node.IsArray() && (node.Size() == 0 || !node.At(0).IsNumber());
    // [1, 0, 0] gives one key, [[1, 0, 0], [0, 0, 1]] two, and an empty list none.
    ReadKeys(isList ? node.Elements() : std::vector{node}, ramp);
}

}  // namespace engine
