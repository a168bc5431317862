#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The objects of the run.
namespace engine::Scene {

/// Replaces the objects that are not kept across scenes by those of data/scenes/<name>.json.
void Load(std::string_view name);

/// A new empty object, on its parent's layer.
SceneObject* Create(std::string name, SceneObject* parent = nullptr);

const std::vector<SceneObject*>& Roots();
int ObjectCount();

/// The first object in hierarchy order with that name, or whose path ends with it; null when there is none.
SceneObject* Find(std::string_view tail, Search search = Search::ActiveOnly);
/// For an object that the scene must have, active or not: throws a ContentError without it.
SceneObject* Require(std::string_view tail);

template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        for (T* component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
    }
    return found;
}

}  // namespace engine::Scene
