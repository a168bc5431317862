/*
 * Offers the objects of the run to other code, while SceneGraph owns them and Assembler builds
 * them. Searches take the roots in order and go through each tree depth first.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Format.h"
#include "engine/scene/Assembler.h"
#include "engine/scene/SceneGraph.h"

namespace engine::Scene {

void Load(std::string_view name) {
    // Fetched before anything is destroyed: if this throws, the present objects stay.
    const auto& blueprints = Blueprints::LoadScene(name);
    SceneGraph& graph = SceneGraph::Get();
    graph.DestroyUnkeptRoots();
    graph.RefreshActivity(Assembler::Build(blueprints, nullptr));
}

SceneObject* Create(std::string name, SceneObject* parent) {
    return Assembler::Wake(SceneGraph::Get().NewObject(std::move(name), parent), true);
}

const std::vector<SceneObject*>& Roots() {
    return SceneGraph::Get().Roots();
}

int ObjectCount() {
    return SceneGraph::Get().ObjectCount();
}

SceneObject* Find(std::string_view tail, Search search) {
    // An inactive root is skipped by FindInTree itself when the search is ActiveOnly.
    for (SceneObject* root : Roots())
        if (SceneObject* found = root->FindInTree(tail, search)) return found;
    return nullptr;
}

SceneObject* Require(std::string_view tail) {
    if (SceneObject* found = Find(tail, Search::IncludeInactive)) return found;
    throw ContentError(Format("the scene: expected an object \"{0}\"", tail));
}

}  // namespace engine::Scene
