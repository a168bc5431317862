#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Signal.h"
#include "game/battle/spatial/QuadTreeNode.h"

namespace zublib::quadtree {

struct QuadTreeConfig {
    /// A leaf splits when it gets one payload more.
    int quadrantCapacity = 8;
    int maxLevel = 6;
};

enum class NodeChange { Added, Removed };

/// A region quadtree of objects with upright rectangles. It never shrinks, and it also finds what has left its own
/// bounds. The order of its results is part of the rules: of equally near targets, the first one found wins.
template <class T>
class QuadTree {
public:
    using Node = QuadTreeNode<T>;
    using Payload = BasePayload<T>;
    using OnNodeUpdate = std::function<void(NodeChange change, Node* newNode)>;
    /// Returns whether to go on.
    using OnTargetFound = engine::FunctionRef<bool(Payload* target)>;

    QuadTree(QuadBounds bounds, QuadTreeConfig config) : root_(CreateNode(bounds, 0, nullptr)), config_(config) {}

    Node* Root() const { return root_.get(); }
    static std::unique_ptr<Node> CreateNode(QuadBounds bounds, int level, Node* parent) {
        return std::make_unique<Node>(bounds, level, parent);
    }
    /// Makes nodes in advance, so that the splits to come need not allocate.
    void Reserve(int nodes) {
        while (std::ssize(spareNodes_) < nodes) spareNodes_.push_back(CreateNode({}, 0, nullptr));
    }
    void SubscribeNodeChange(const engine::Object* owner, OnNodeUpdate cb) {
        onNodeUpdate_.Connect(owner, std::move(cb));
    }
    void UnsubscribeNodeChange(const engine::Object* owner) { onNodeUpdate_.Disconnect(owner); }

    void Insert(QuadBounds bounds, T* payload) { Insert(std::make_unique<Payload>(bounds, payload)); }
    void Insert(std::unique_ptr<Payload> payload) { Insert(owned_.emplace_back(std::move(payload)).get(), *root_); }
    void Remove(const T* payload) {
        Node* node = GetPayloadNode(payload);
        if (!node) return engine::Log::Warning("QuadTree remove: node not found.");
        const Payload* removed = node->RemovePayload(payload);
        std::erase_if(owned_, [&](const auto& owned) { return owned.get() == removed; });
    }
    void Clear() {
        root_->ClearPayloads();
        root_->RemoveChildren();
        owned_.clear();
    }
    /// Lets every payload recompute its bounds, and files it anew.
    void Update() { Update(*root_); }
    /// Null when the tree does not hold the object.
    Node* GetPayloadNode(const T* payload) const { return FindNode(*root_, payload); }

    /// Appends what intersects the region, children before their parent, until `result` holds `limit` items (0: all).
    void Query(QuadBounds region, std::vector<Payload*>& result, int limit = 0) const {
        const auto hasRoom = [&] { return limit <= 0 || std::ssize(result) < limit; };
        if (!hasRoom()) return;
        Walk<Order::ChildrenFirst>(*root_, region, [&](Payload* payload) {
            result.push_back(payload);
            return hasRoom();
        });
    }
    /// Query without a list. `visit` must not change the tree.
    template <class Visit>
    void ForEach(QuadBounds region, Visit&& visit) const {
        Walk<Order::ChildrenFirst>(*root_, region, [&](Payload* payload) {
            visit(payload);
            return true;
        });
    }
    /// Visits what intersects the region, parents before their children. `cb` must not change the tree.
    void Traverse(QuadBounds region, const OnTargetFound& cb) const { Walk<Order::ParentFirst>(*root_, region, cb); }

    /// Nodes made so far; Clear does not lower it.
    int countNodes_ = 1;

    // Nothing uses these yet.

    using DrawLine = std::function<void(engine::Vec3 from, engine::Vec3 to, engine::Color color)>;
    /// Outlines the node and all below it on the ground.
    static void DrawNodes(const Node& node, const DrawLine& line) {
        DrawBounds(node.Bounds(), line);
        if (node.IsLeaf()) return;
        for (const auto& child : node.Children()) DrawNodes(*child, line);
    }
    static void DrawBounds(const QuadBounds& bounds, const DrawLine& line) {
        constexpr engine::Color kYellow{1, 0.92f, 0.016f};
        const float right = bounds.x + bounds.width, top = bounds.y + bounds.height;
        const engine::Vec3 corners[] = {
            {bounds.x, 0, bounds.y}, {right, 0, bounds.y}, {right, 0, top}, {bounds.x, 0, top}};
        for (int i = 0; i < 4; ++i) line(corners[i], corners[(i + 1) % 4], kYellow);
    }
    void Remove(QuadBounds /*bounds*/, const T* /*payload*/) {}
    void Balance() {}
    void Clone() {}

private:
    enum class Order { ChildrenFirst, ParentFirst };

    void Insert(Payload* payload, Node& node) {
        if (Node* child = node.ChildFor(payload->bounds)) return Insert(payload, *child);
        node.AddPayload(payload);
        auto& payloads = node.Payloads();
        if (!node.IsLeaf() || node.Level() >= config_.maxLevel || payloads.Count() <= config_.quadrantCapacity) return;

        Split(node);
        for (int slot = payloads.Count() - 1; slot >= 0; --slot)
            if (Node* child = node.ChildFor(payloads[slot]->bounds)) MovePayload(node, slot, *child);
    }

    void MovePayload(Node& from, int slot, Node& to) {
        Payload* payload = from.Payloads()[slot];
        from.Payloads().RemoveAt(slot);
        Insert(payload, to);
    }

    std::unique_ptr<Node> TakeNode(QuadBounds bounds, Node& parent) {
        Reserve(1);
        std::unique_ptr<Node> node = std::move(spareNodes_.back());
        spareNodes_.pop_back();
        node->SetBounds(bounds);
        node->SetLevel(parent.Level() + 1);
        node->SetParent(&parent);
        return node;
    }

    void Split(Node& parent) {
        const QuadBounds& whole = parent.Bounds();
        const engine::Vec2 center = whole.Center();
        const auto quarter = [&](float x, float y) {
            return TakeNode({x, y, whole.width * 0.5f, whole.height * 0.5f}, parent);
        };
        parent.SetChildren({quarter(center.x, center.y), quarter(whole.x, center.y), quarter(whole.x, whole.y),
                            quarter(center.x, whole.y)});
        for (const auto& child : parent.Children()) onNodeUpdate_.Emit(NodeChange::Added, child.get());
        countNodes_ += 4;
    }

    void Update(Node& node) {
        for (int slot = node.Payloads().Count() - 1; slot >= 0; --slot) {
            Payload* payload = node.Payloads()[slot];
            payload->UpdateBounds();
            if (!node.Bounds().Contains(payload->bounds))
                MovePayload(node, slot, *root_);
            else if (Node* child = node.ChildFor(payload->bounds))
                MovePayload(node, slot, *child);
        }
        if (node.IsLeaf()) return;
        for (const auto& child : node.Children()) Update(*child);
    }

    static Node* FindNode(Node& node, const T* payload) {
        if (node.HasPayload(payload)) return &node;
        if (node.IsLeaf()) return nullptr;
        for (const auto& child : node.Children())
            if (Node* found = FindNode(*child, payload)) return found;
        return nullptr;
    }

    // The three walks return false once `visit` has asked to stop.

    template <Order order, class Visit>
    static bool Walk(const Node& node, const QuadBounds region, const Visit& visit) {
        if (region.width <= 0 || region.height <= 0) return true;
        if constexpr (order == Order::ChildrenFirst)
            return WalkChildren<order>(node, region, visit) && WalkOwn(node, region, visit);
        else
            return WalkOwn(node, region, visit) && WalkChildren<order>(node, region, visit);
    }

    template <class Visit>
    static bool WalkOwn(const Node& node, const QuadBounds region, const Visit& visit) {
        for (Payload* payload : node.Payloads().Items())
            if (payload->bounds.Intersect(region) && !visit(payload)) return false;
        return true;
    }

    /// The region is cut at the centre lines only, never at the node's edges.
    template <Order order, class Visit>
    static bool WalkChildren(const Node& node, const QuadBounds region, const Visit& visit) {
        if (node.IsLeaf()) return true;
        const engine::Vec2 low{region.x, region.y};
        const engine::Vec2 high{region.x + region.width, region.y + region.height};
        const engine::Vec2 cut = glm::clamp(node.Bounds().Center(), low, high);
        const auto walk = [&](int quadrant, float left, float bottom, float right, float top) {
            return left >= right || bottom >= top ||
                   Walk<order>(*node.Children()[quadrant], {left, bottom, right - left, top - bottom}, visit);
        };
        return walk(Def::QUADRANT_I, cut.x, cut.y, high.x, high.y) &&
               walk(Def::QUADRANT_II, low.x, cut.y, cut.x, high.y) &&
               walk(Def::QUADRANT_III, low.x, low.y, cut.x, cut.y) &&
               walk(Def::QUADRANT_IV, cut.x, low.y, high.x, cut.y);
    }

    std::unique_ptr<Node> root_;
    QuadTreeConfig config_;
    std::vector<std::unique_ptr<Payload>> owned_;
    std::vector<std::unique_ptr<Node>> spareNodes_;
    engine::Signal<NodeChange, Node*> onNodeUpdate_;
};

}  // namespace zublib::quadtree
