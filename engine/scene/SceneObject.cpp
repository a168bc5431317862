/*
 * Implements the tree of scene objects: paths and searches, sibling order, transforms and the
 * attaching of components. Position, rotation and scale are kept relative to the parent, so world
 * values are converted on the way in, and the world matrix is a cache that RefreshMatrix rebuilds.
 * Changes of parent, activity and lifetime go through SceneGraph, which runs the callbacks they
 * cause.
 */
#include "engine/scene/SceneObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Assembler.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

// An axis with a divisor near zero gives 0 instead of infinity or NaN: (6, 4, 2) by (2, 0, 1) is
// (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
    return value;
}

}  // namespace

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

// Matches whole names from the end. For "Door" under "House", the tail "House/Door" shrinks to
// "House", which the parent matches; "use/Door" fails there.
bool SceneObject::PathEndsWith(std::string_view tail) const {
    if (!tail.ends_with(name_)) return false;
    tail.remove_suffix(name_.size());
    if (tail.empty()) return true;
    return parent_ && tail.ends_with('/') && parent_->PathEndsWith(tail.substr(0, tail.size() - 1));
}

void SceneObject::SetActive(bool active) {
    // Below an inactive parent only the switch changes, and the refresh finds nothing to do.
    if (active != std::exchange(active_, active)) SceneGraph::Get().RefreshActivity(*this);
}

void SceneObject::Restart() {
    // Does nothing when the object is already switched off, so Restart then simply activates it.
    SetActive(false);
    SetActive(true);
}

void SceneObject::Destroy() {
    SceneGraph::Get().DestroyLater(*this);
}
void SceneObject::DestroyNow() {
    SceneGraph::Get().DestroyNow(*this);
}
bool SceneObject::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_ || dying_) return;
    // IsUnder also holds for the object itself. A cycle would make the recursive walks over
    // parents and children endless.
    if (parent && (!parent->IsAlive() || parent->IsUnder(this)))
        return Log::Error("{0} cannot be put under {1}.", Path(), parent->Path());
    // Must precede Reparent, because the world values are still derived from the old parent. A
    // world scale of 6 under a parent of scale 2 becomes a local 3.
    if (keep == Keep::World) {
        localPosition_ = parent ? parent->InverseTransformPoint(Position()) : Position();
        localRotation_ = parent ? glm::conjugate(parent->Rotation()) * Rotation() : Rotation();
        localScale_ = parent ? DivideOrZero(Scale(), parent->Scale()) : Scale();
    }
    SceneGraph::Get().Reparent(*this, parent);
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = SceneGraph::Get().ChildrenOf(parent_);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SceneGraph::Get().ChildrenOf(parent_);
    // A released object has no parent but is not among the roots either; this keeps it from being
    // inserted there.
    if (std::erase(siblings, this) == 0) return;
    // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::Find(std::string_view childPath) const {
    const std::size_t slash = childPath.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != childPath.substr(0, slash)) continue;
        // When siblings share a name, a dead end moves on to the next: "Arm/Hand" is found in the
        // second "Arm" if the first has no "Hand".
        if (SceneObject* found = slash == childPath.npos ? child : child->Find(childPath.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Require(std::string_view childPath) const {
    if (SceneObject* child = Find(childPath)) return child;
    throw ContentError(Format("{0}: expected a child \"{1}\"", Assembler::DescribeOrigin(*this), childPath));
}

SceneObject* SceneObject::FindInTree(std::string_view tail, Search search) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
    if (PathEndsWith(tail)) return this;
    for (SceneObject* child : children_)
        if (SceneObject* found = child->FindInTree(tail, search)) return found;
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order. At (10, 0, 0) with scale 2 and no
    // rotation, (14, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return DivideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void SceneObject::RefreshMatrix() const {
    worldMatrix_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
    if (parent_) worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
    matrixStale_ = false;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    SceneGraph& graph = SceneGraph::Get();
    Component* attached = graph.Adopt(*this, std::move(component));
    // OnAttached comes before OnCreated and OnEnabled, and also runs when the object is inactive.
    SceneGraph::NotifyAttached(*attached);
    graph.RefreshActivity(*attached);
    return attached;
}

void SceneObject::FailMissingComponent(const std::type_info& type) const {
    throw ContentError(Format("{0}: expected a component {1}", Assembler::DescribeOrigin(*this), TypeName(type)));
}

SceneObject* SceneObject::Clone(SceneObject* parent) const {
    return Assembler::Clone(*this, parent);
}

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "engine::Door" becomes "Door". Without a colon, npos + 1 wraps to 0 and the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
