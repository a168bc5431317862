/*
 * Reads a Tiled file's version as text whichever way it was written: a number such as 1.2 is
 * formatted, and an absent one gives an empty string.
 */
#include "game/foundation/tables/TiledJson.h"

#include "engine/core/Format.h"

std::string TiledJson::ReadVersion(const engine::JsonNode& object) {
    const engine::JsonNode version = object.Find("version");
    if (!version) return "";
    return version.IsNumber() ? engine::Format("{0}", version.AsDouble()) : version.AsString();
}
