#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class JsonNode;
class SceneObject;
struct Blueprint;

/// An object and all below it, described by data/templates/<path>.json (see docs/content.md). Cheap to copy, and good
/// for the whole run. As a field it is written as its path.
class Template {
public:
    Template() = default;

    /// Empty when there is no such file; throws a ContentError for a broken one.
    static Template Load(std::string_view path);
    /// Throws a ContentError for a missing file too.
    static Template Require(std::string_view path);

    explicit operator bool() const { return blueprint_ != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A copy named after the template plus "(Clone)", with the template's local transform. When it is active, its
    /// components' OnCreated and OnEnabled have run by the time this returns.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a place in the world.
    SceneObject* Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    /// A copy that starts switched off.
    SceneObject* InstantiateInactive(SceneObject* parent = nullptr) const;

private:
    explicit Template(const Blueprint* blueprint) : blueprint_(blueprint) {}

    const Blueprint* blueprint_ = nullptr;
};

void ReadJson(const JsonNode& node, Template& value);

/// Builds every template and scene once, switched off, and returns what is wrong with them.
std::vector<std::string> CheckTemplatesAndScenes();

}  // namespace engine
