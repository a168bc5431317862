#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Blueprint;

/// Whether a search sees objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

/// A named node of the scene, with a transform, children and components. Made by Scene::Create and by templates.
class SceneObject final : public Object {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Of this object alone.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// "Root/Child/This".
    std::string Path() const;
    /// Whether the path ends with these whole names.
    bool PathEndsWith(std::string_view tail) const;

    /// The object's own switch.
    bool IsActive() const { return active_; }
    /// This object and all above it are active.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Deactivates and activates, which restarts an effect.
    void Restart();

    /// Removes the object and all below it at the end of the step; until then it works, and is found, as before.
    void Destroy();
    void DestroyNow();
    /// Destroy has been called on this object or one above it.
    bool IsDoomed() const;
    /// A root object with this mark survives Scene::Load.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    // Hierarchy

    SceneObject* Parent() const { return parent_; }
    /// Becomes the last child; null makes a root object. Nothing happens for the present parent.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// The live list: copy it if the walk may add, move or at once destroy children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Null outside the range.
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The object at a path of direct children ("Panel/Title"), active or not; null when there is none.
    SceneObject* Find(std::string_view childPath) const;
    /// The same for a child that the content must have: throws a ContentError without it.
    SceneObject* Require(std::string_view childPath) const;
    /// This object or the first below it whose path ends with `tail`.
    SceneObject* FindInTree(std::string_view tail, Search search = Search::ActiveOnly);
    /// True for the object itself too.
    bool IsUnder(const SceneObject* ancestor) const;
    /// Visits this object and all below it in hierarchy order.
    template <class Visit>
    void Walk(Search search, Visit&& visit) {
        if (search == Search::ActiveOnly && !activeInHierarchy_) return;
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(search, visit);
    }

    // Transform. Without "Local", a name means world space.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vec3 position) { localPosition_ = position, MarkMoved(); }
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation, MarkMoved(); }
    void SetLocalScale(Vec3 scale) { localScale_ = scale, MarkMoved(); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
    /// The product of the local scales.
    Vec3 Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const {
        if (matrixStale_) RefreshMatrix();
        return worldMatrix_;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` may be an interface. The Get forms return null when there is none.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// For a component that the content must have: throws a ContentError without it.
    template <class T>
    T* RequireComponent() const {
        if (T* found = GetComponent<T>()) return found;
        FailMissingComponent(typeid(T));
    }
    /// The component of a child that the content must have.
    template <class T>
    T* Require(std::string_view childPath) const {
        return Require(childPath)->RequireComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParents<T>();
    }
    /// Searches this object, always, and then those below it in hierarchy order. ActiveOnly leaves out the branches
    /// that are switched off.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = GetComponent<T>()) return found;
        for (const SceneObject* child : children_)
            if (T* found = child->IsSeenBy(search) ? child->GetComponentInChildren<T>(search) : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectComponentsInChildren(found, search);
        return found;
    }

    /// A fresh copy as the template or scene describes this object, without what has changed since, except that it
    /// is active when this one is. It is named after this one plus "(Clone)".
    SceneObject* Clone(SceneObject* parent) const;

private:
    friend class SceneGraph;
    friend class Assembler;
    SceneObject() = default;

    Component* Attach(std::unique_ptr<Component> component);
    bool IsSeenBy(Search search) const { return active_ || search == Search::IncludeInactive; }
    void MarkMoved() {
        if (matrixStale_) return;
        matrixStale_ = true;
        for (SceneObject* child : children_) child->MarkMoved();
    }
    void RefreshMatrix() const;
    [[noreturn]] void FailMissingComponent(const std::type_info& type) const;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    template <class T>
    void CollectComponentsInChildren(std::vector<T*>& found, Search search) const {
        CollectComponents(found);
        for (const SceneObject* child : children_)
            if (child->IsSeenBy(search)) child->CollectComponentsInChildren(found, search);
    }

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable bool matrixStale_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool keptAcrossScenes_ = false;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    mutable Mat4 worldMatrix_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    const Blueprint* blueprint_ = nullptr;
    std::size_t storageIndex_ = 0;
};

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
