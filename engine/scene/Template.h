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
    /// Asks for the file to be read ahead of its first use, which then only builds the copy. A drawn game reads such
    /// files one at a time after its frames; one that is not drawn reads each when it is first used, as any other.
    static void LoadAhead(std::string_view path);
    /// Reads the file that was asked for ahead the longest time ago, if any. For the code that draws frames. A broken
    /// file is left for its first use to report.
    static void LoadNextAhead();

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
