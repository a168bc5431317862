/*
 * Turns template files into live scene objects, and checks all templates and scenes in one pass. A
 * Template holds only a pointer to a blueprint that Blueprints loads; Assembler builds the objects
 * from it. Instantiating takes two steps: BuildCopy makes the objects, then Wake is told whether
 * the copy starts active, so a position or rotation set in between is in place before the waking.
 * Paths wanted ahead wait in a queue reached through PerRun, and LoadNextAhead takes one of them
 * per call.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <deque>

#include "engine/core/Format.h"
#include "engine/core/RunState.h"
#include "engine/scene/Assembler.h"

namespace engine {
namespace {

SceneObject* BuildCopy(const Blueprint* blueprint, SceneObject* parent) {
    if (!blueprint) detail::ThrowDeadReference("an empty template cannot be instantiated");
    return Assembler::BuildCopy(*blueprint, parent);
}

struct WantedAhead {
    std::deque<std::string> paths;
};

// The roots go through DestroyNow, since Destroy would leave them in the scene until the end of
// the step.
void BuildAndDiscard(std::span<const Blueprint> blueprints) {
    for (SceneObject* root : Assembler::Build(blueprints, nullptr)) root->DestroyNow();
}

}  // namespace

Template Template::Load(std::string_view path) {
    return Template{Blueprints::LoadTemplate(path)};
}

Template Template::Require(std::string_view path) {
    if (const Template loaded = Load(path)) return loaded;
    throw ContentError(Format("templates/{0}.json: the file is missing", path));
}

void Template::LoadAhead(std::string_view path) {
    PerRun<WantedAhead>().paths.emplace_back(path);
}

void Template::LoadNextAhead() {
    std::deque<std::string>& paths = PerRun<WantedAhead>().paths;
    if (paths.empty()) return;
    // The path leaves the queue before the load, so a broken file is not tried again by the next
    // call. It is moved out first because pop_front destroys the string.
    const std::string path = std::move(paths.front());
    paths.pop_front();
    try {
        Blueprints::LoadTemplate(path);
    } catch (const ContentError&) {
        // Nothing is kept of a broken file, so its first use meets the same error.
    }
}

const std::string& Template::Name() const {
    static const std::string kNone;
    return blueprint_ ? blueprint_->name : kNone;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
    SceneObject* copy = BuildCopy(blueprint_, parent);
    return Assembler::Wake(copy, copy->IsActive());
}

SceneObject* Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject* copy = BuildCopy(blueprint_, parent);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return Assembler::Wake(copy, copy->IsActive());
}

SceneObject* Template::InstantiateInactive(SceneObject* parent) const {
    return Assembler::Wake(BuildCopy(blueprint_, parent), false);
}

void ReadJson(const JsonNode& node, Template& value) {
    value = Template::Load(node.AsString());
    if (!value) node.Fail(Format("expected a template, but there is no templates/{0}.json", node.AsString()));
}

std::vector<std::string> CheckTemplatesAndScenes() {
    std::vector<std::string> problems;
    const auto attempt = [&](auto&& step) {
        try {
            step();
        } catch (const ContentError& error) {
            // One broken template can fail several attempts, such as its own load and a scene that
            // uses it, but the same message is listed once.
            if (std::ranges::count(problems, error.what()) == 0) problems.emplace_back(error.what());
        }
    };
    const auto templates = Resources::List("templates", ".json");
    for (const std::string& name : Resources::List("scenes", ".json"))
        attempt([&] { BuildAndDiscard(Blueprints::LoadScene(name)); });
    // Loading alone still finds errors in the files of templates that the last loop does not
    // build.
    for (const std::string& path : templates) attempt([&] { Blueprints::LoadTemplate(path); });
    // A template that others build on may refer to their objects, or need their parameters: it is checked there.
    for (const std::string& path : templates)
        if (!Blueprints::IsUsedByAnother(path)) attempt([&] { BuildAndDiscard({Blueprints::LoadTemplate(path), 1}); });
    return problems;
}

}  // namespace engine
