#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Fields.h"

namespace engine {

/// Makes scene objects from blueprints. Private to engine/scene.
class Assembler final : private ReferenceScope {
public:
    /// The new root objects: complete, but asleep until Wake. Leaves nothing behind when it throws. References that
    /// the new objects cannot answer are looked up around `original`, when there is one.
    static std::vector<SceneObject*> Build(std::span<const Blueprint> blueprints, SceneObject* parent,
                                           const SceneObject* original = nullptr);
    /// Build for one object, which is named as a copy.
    static SceneObject* BuildCopy(const Blueprint& blueprint, SceneObject* parent,
                                  const SceneObject* original = nullptr);
    static SceneObject* Wake(SceneObject* object, bool active);
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent);

    /// The object's file and path, for error messages.
    static std::string DescribeOrigin(const SceneObject& object);

private:
    struct NewComponent {
        Component* component;
        JsonNode fields;
    };

    SceneObject* MakeObject(const Blueprint& blueprint, SceneObject* parent);
    void LoadFields(const NewComponent& made);
    SceneObject* Resolve(std::string_view reference) const override;

    std::vector<SceneObject*> roots_;
    std::vector<NewComponent> components_;
    const SceneObject* original_ = nullptr;
    /// The object whose component is being loaded.
    SceneObject* current_ = nullptr;
};

}  // namespace engine
