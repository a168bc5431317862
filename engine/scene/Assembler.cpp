/*
 * Turns blueprints into scene objects in three passes: the objects with their components, then the
 * components' fields, then the attach notifications. Fields can refer to other objects, so none is
 * loaded before all the new objects exist. While fields load, Fields comes back to Resolve, which
 * searches outwards from `current_`. The results stay asleep until Wake sets their active state
 * and has the graph refresh it.
 */
#include "engine/scene/Assembler.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

/// Searches below `from`, then below each of its ancestors short of `limit`.
SceneObject* FindNearest(SceneObject* from, const SceneObject* limit, std::string_view reference) {
    // `limit` itself is not searched. A null limit lets the climb go on through the topmost
    // ancestor.
    for (; from != limit; from = from->Parent())
        if (SceneObject* found = from->FindInTree(reference, Search::IncludeInactive)) return found;
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> Assembler::Build(std::span<const Blueprint> blueprints, SceneObject* parent,
                                           const SceneObject* original) {
    Assembler assembler;
    assembler.original_ = original;
    for (const Blueprint& blueprint : blueprints) assembler.roots_.push_back(assembler.MakeObject(blueprint, parent));
    try {
        for (const NewComponent& made : assembler.components_) assembler.LoadFields(made);
        // A separate loop, so that a component told of its attachment finds the fields of all the
        // others loaded too. MakeObject lists an object's components ahead of its children's,
        // which puts parents first.
        for (const NewComponent& made : assembler.components_) SceneGraph::NotifyAttached(*made.component);
    } catch (const ContentError&) {
        for (SceneObject* root : assembler.roots_) root->DestroyNow();
        throw;
    }
    return std::move(assembler.roots_);
}

SceneObject* Assembler::BuildCopy(const Blueprint& blueprint, SceneObject* parent, const SceneObject* original) {
    SceneObject* copy = Build({&blueprint, 1}, parent, original).front();
    copy->name_ = (original ? original->name_ : blueprint.name) + std::string(kCopySuffix);
    return copy;
}

SceneObject* Assembler::Wake(SceneObject* object, bool active) {
    object->active_ = active;
    SceneGraph::Get().RefreshActivity(*object);
    return object;
}

SceneObject* Assembler::Clone(const SceneObject& original, SceneObject* parent) {
    // Stands in for objects that were not made from a blueprint. It is static because the new
    // object keeps a pointer to it.
    static const Blueprint kEmpty;
    // The copy is built from the blueprint, not from the original's present state; the original
    // itself supplies the name, the active flag and a place to look up references.
    return Wake(BuildCopy(original.blueprint_ ? *original.blueprint_ : kEmpty, parent, &original), original.active_);
}

std::string Assembler::DescribeOrigin(const SceneObject& object) {
    return object.blueprint_ ? Format("{0}: {1}", object.blueprint_->file, object.Path()) : object.Path();
}

SceneObject* Assembler::MakeObject(const Blueprint& blueprint, SceneObject* parent) {
    SceneGraph& graph = SceneGraph::Get();
    SceneObject* object = graph.NewObject(blueprint.name, parent);
    // Kept by address for Clone and DescribeOrigin, so the blueprint must outlive the object.
    object->blueprint_ = &blueprint;
    object->tag_ = blueprint.tag;
    object->layer_ = blueprint.layer.value_or(object->layer_);
    object->active_ = blueprint.active;
    object->localPosition_ = blueprint.position;
    object->localRotation_ = blueprint.rotation;
    object->localScale_ = blueprint.scale;
    for (const auto& [make, fields] : blueprint.components)
        components_.push_back({graph.Adopt(*object, make()), fields});
    for (const Blueprint& child : blueprint.children) MakeObject(child, object);
    return object;
}

void Assembler::LoadFields(const NewComponent& made) {
    current_ = made.component->Owner();
    Fields fields(made.fields, this);
    bool enabled = made.component->IsEnabled();
    fields.Optional("enabled", enabled);
    made.component->SetEnabled(enabled);
    made.component->Describe(fields);
    // Has to follow Describe, which declares the names that this check accepts.
    fields.RejectUndeclared();
}

SceneObject* Assembler::Resolve(std::string_view reference) const {
    if (reference == ".") return current_;
    // The parent of the first root is the one passed to Build, so this climb stays within the new
    // objects. The nearest match wins, then the other new roots, and last the surroundings of the
    // original.
    if (SceneObject* found = FindNearest(current_, roots_.front()->Parent(), reference)) return found;
    for (SceneObject* root : roots_)
        if (SceneObject* found = root->FindInTree(reference, Search::IncludeInactive)) return found;
    return original_ ? FindNearest(original_->Parent(), nullptr, reference) : nullptr;
}

}  // namespace engine
