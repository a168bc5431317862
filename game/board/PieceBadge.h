#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/EngineTypes.h"

struct SoldierLatticeModel;

namespace engine {
class SpriteRenderer;
class WorldLabel;
}  // namespace engine

/// Tells the pieces of a full board apart, which their backs do not: a plate in the level's colour, and a tag with
/// the type's sign and the level's number.
class PieceBadge : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const SoldierLatticeModel& soldier);
    /// Where the ray meets the tag, which is drawn over everything; none when it misses or the badge is put away.
    std::optional<float> TagDistanceAlongRay(const Ray& ray) const;

private:
    struct TypeTag {
        void Describe(Fields& fields);

        std::string type;
        Sprite sprite;
    };

    Ref<engine::SpriteRenderer> plate_;
    Ref<engine::SpriteRenderer> tag_;
    Ref<engine::WorldLabel> number_;
    std::vector<TypeTag> tags_;
    std::vector<Color> levelColors_;
};
