#pragma once

#include <memory>
#include <vector>

#include "engine/core/RunState.h"
#include "game/EngineTypes.h"
#include "game/battle/spatial/QuadTree.h"

// The scene "QuadTreeDemo": clicks put points into a quadtree, or select those in a box.
namespace zubdemo::QuadTree {

/// A point, which files itself in the demo's tree.
class AgentNode : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowHilight();
    void HideHilight();

private:
    void OnEnabled() override;

    Ref<SceneObject> eff;
};

/// Outlines a rectangle on the ground with the line renderer beside it.
class DrawRect : public Component {
public:
    void DrawBounds(float width, float height);
};

class TreeNodeDebuger : public Component {
public:
    const zublib::quadtree::QuadTreeNode<AgentNode>* treeNode = nullptr;
};

class QuadTreeTest1 : public Component {
public:
    using Tree = zublib::quadtree::QuadTree<AgentNode>;

    /// Null while the scene has none.
    static QuadTreeTest1* Instance() { return *instance_; }
    void Describe(Fields& fields) override;

    std::unique_ptr<Tree> tree;
    bool selectMode = false;
    Vec2 selectSize{1};

    // Nothing uses these yet.
    Template drawPrefab;
    const Tree::Node* treeNode = nullptr;
    Ref<TreeNodeDebuger> nodeDebuger;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Select(Vec3 center);

    static inline RunStatic<Ref<QuadTreeTest1>> instance_;
    Template pointPrefab;
    Ref<DrawRect> outline_;
    Ref<Toggle> modeToggle_;
    std::vector<Ref<AgentNode>> selected_;
};

}  // namespace zubdemo::QuadTree
