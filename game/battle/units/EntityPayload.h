#pragma once

#include "engine/scene/SceneObject.h"
#include "game/battle/spatial/QuadTreeNode.h"
#include "game/battle/units/Entity.h"

namespace zubdemo::vorn {

/// A unit's entry in the battle's quadtree: a square of one size for all, which follows the unit.
class EntityPayload final : public zublib::quadtree::BasePayload<Entity> {
public:
    explicit EntityPayload(Entity* entity) : BasePayload({}, entity) { UpdateBounds(); }

    void UpdateBounds() override { bounds = zublib::quadtree::QuadBounds::Around(data->Owner()->Position(), kSide); }

private:
    static constexpr float kSide = 1;
};

}  // namespace zubdemo::vorn
