/*
 * Finds two scene objects by fixed names and keeps their components in per-run caches.
 */
#include "game/screens/UICamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace zubdemo::vorn {
namespace {

template <class T>
T* FindOnce(Ref<T>& cache, std::string_view name) {
    if (cache) return cache;
    // A miss leaves the cache null, so the next call searches again.
    if (const SceneObject* object = Scene::Find(name)) cache = object->GetComponent<T>();
    return cache;
}

}  // namespace

Camera* UICamera::CurrUICamera() {
    return FindOnce(*_uiCamera, "UICamera");
}

Canvas* UICamera::UICanvas() {
    return FindOnce(*_uiCanvas, "UICanvas");
}

}  // namespace zubdemo::vorn
