#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonNode.h"
#include "engine/scene/Component.h"

namespace engine {

/// One object of a template or scene, with every "use" and parameter worked in. Private to engine/scene.
struct Blueprint {
    struct ComponentPlan {
        ComponentFactory make;
        JsonNode fields;
    };

    std::string file;
    std::string name;
    std::string tag;
    std::optional<int> layer;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
};

/// Reads each file once in a run. Both loaders throw a ContentError for a broken file.
namespace Blueprints {

/// Null when the file is missing.
const Blueprint* LoadTemplate(std::string_view path);
/// The scene's root objects.
const std::vector<Blueprint>& LoadScene(std::string_view name);
/// Whether a file loaded so far builds on this template.
bool IsUsedByAnother(std::string_view path);

}  // namespace Blueprints
}  // namespace engine
