/*
 * Registers the three debugging markers as components; the header holds all their code.
 */
#include "game/battle/spatial/QuadTreeRenderer.h"

#include "engine/scene/SceneObject.h"

namespace zublib::quadtree {

REGISTER_COMPONENT(QuadTreeRenderer);
REGISTER_COMPONENT(BoundsRenderer);
REGISTER_COMPONENT(NodeMontor);

}  // namespace zublib::quadtree
