#pragma once

#include "engine/core/JsonNode.h"

/// The Tiled editor's files have many members that the game ignores, and its releases differ in which they write.
namespace TiledJson {

template <class T>
void ReadIfPresent(const engine::JsonNode& object, std::string_view name, T& value) {
    if (const engine::JsonNode member = object.Find(name)) ReadJson(member, value);
}

/// The format's version, which older releases write as a number.
std::string ReadVersion(const engine::JsonNode& object);

}  // namespace TiledJson
