#pragma once

#include <memory>

#include "game/EngineTypes.h"
#include "game/battle/spatial/QuadTree.h"

// Markers for looking into a quadtree while debugging. None of them draws.
namespace zublib::quadtree {

/// Keeps a tree of scene objects where a debugger can find it.
class QuadTreeRenderer : public Component {
public:
    void SetQuadTree(std::shared_ptr<QuadTree<SceneObject>> tree) { tree_ = std::move(tree); }
    QuadTree<SceneObject>* CurrTree() const { return tree_.get(); }

private:
    std::shared_ptr<QuadTree<SceneObject>> tree_;
};

/// Stands for one node's rectangle.
class BoundsRenderer : public Component {
public:
    void SetRenderBounds(QuadBounds /*bounds*/) {}
};

/// Stands for one node.
class NodeMontor : public Component {};

}  // namespace zublib::quadtree
