/*
 * Finds, creates and retires the single instance of each manager type. Singleton's Instance asks
 * the slot for its live component and falls back to FindOrCreate, which searches the scene before
 * it creates anything. Components report their own birth and death through Adopt and Release, so a
 * manager placed in the scene registers itself without being asked for. The _destroyed mark blocks
 * any new instance until ClearDestroy lifts it.
 */
#include "game/foundation/Singleton.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace ZubGameApi {
namespace {

std::vector<Component*> FindAll(const SingletonSlot::Recipe& recipe) {
    std::vector<Component*> found;
    for (SceneObject* root : Scene::Roots()) {
        // Components on inactive objects are not found, so a manager on one counts as missing.
        root->Walk(Search::ActiveOnly, [&](const SceneObject& object) {
            Component* component = recipe.get(object);
            if (component && component->IsAlive()) found.push_back(component);
        });
    }
    return found;
}

}  // namespace

/// Recursive, because a manager that is being created may ask for its own instance.
struct SingletonSlot::Lock : std::recursive_mutex {};

SingletonSlot::SingletonSlot(const std::type_info& type) : type_(type), _lock(std::make_unique<Lock>()) {}

SingletonSlot::~SingletonSlot() = default;

Component* SingletonSlot::FindOrCreate(const Recipe& recipe) {
    // The mark outlives the instance: a late call to Instance while the run ends gets null instead
    // of a new manager.
    if (*_destroyed) {
        Log::Warning("[Singleton]【{0}】已被标记为销毁，返 Null！", TypeName(type_));
        return nullptr;
    }
    const std::lock_guard guard(*_lock);
    if (_instance) return _instance;

    const std::vector<Component*> found = FindAll(recipe);
    if (found.size() > 1) Log::Error("[Singleton]类型【{0}】存在多个实例.", TypeName(type_));
    // With several candidates the first in the order of the scene's roots wins; the others are
    // reported but left in place.
    _instance = found.empty() ? Create(recipe) : found.front();
    return _instance;
}

Component* SingletonSlot::Create(const Recipe& recipe) const {
    const std::string name = TypeName(type_);
    const auto [autoCreate, resPath] = recipe.attribute;
    if (!autoCreate) {
        Log::Warning("[Singleton]欲访问单例【{0}】不存在且设置了非自动创建~", name);
        return nullptr;
    }
    // The fresh object is named after the manager's type.
    if (resPath.empty()) return recipe.add(*Scene::Create(name));

    const Template carrier = Template::Load(resPath);
    if (!carrier) {
        Log::Error("[Singleton]类型【{0}】ResPath设置了错误的路径【{1}】", name, resPath);
        return nullptr;
    }
    // The copy stays in the scene even if it lacks the component; the caller then gets null.
    Component* component = recipe.get(*carrier.Instantiate());
    if (!component) Log::Error("[Singleton]指定预制体未挂载该脚本【{0}】，ResPath【{1}】", name, resPath);
    return component;
}

bool SingletonSlot::Adopt(Component& component) {
    SceneObject* object = component.Owner();
    // Compares objects and not components, since a second copy is removed together with its whole
    // object and everything else on it.
    if (_instance && _instance->Owner() != object) {
        Log::Error("[Singleton]【{0}】创造了新的克隆体！", TypeName(type_));
        object->Destroy();
        return false;
    }
    // While the mark is set the component is not recorded, yet it still counts as adopted and its
    // OnInit runs.
    if (!*_destroyed) _instance = &component;
    // Only a root object is kept across scenes; a child shares the fate of its parent.
    if (!object->Parent()) object->KeepAcrossScenes();
    return true;
}

void SingletonSlot::Release(const Component& component) {
    // A rejected copy also ends up here when its object is destroyed. Its owner differs, so the
    // real instance stays registered.
    if (!_instance || _instance->Owner() != component.Owner()) return;
    _instance = nullptr;
    _destroyed = true;
}

void SingletonSlot::DestroyInstance() {
    // At once, or a search after ClearDestroy would find the doomed component again.
    if (_instance) _instance->Owner()->DestroyNow();
    _instance = nullptr;
    _destroyed = true;
}

void SingletonSlot::ClearDestroy() {
    DestroyInstance();
    // Must follow DestroyInstance, which sets the mark itself.
    _destroyed = false;
}

}  // namespace ZubGameApi
