#pragma once

#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/battle/spatial/QuadBounds.h"
#include "game/foundation/util/FastArray.h"

namespace zublib::quadtree {

/// The quadrants, in the order of a node's children.
struct Def {
    static constexpr int QUADRANT_I = 0;      ///< Upper right.
    static constexpr int QUADRANT_II = 1;     ///< Upper left.
    static constexpr int QUADRANT_III = 2;    ///< Lower left.
    static constexpr int QUADRANT_IV = 3;     ///< Lower right.
    static constexpr int QUADRANT_NULL = -1;  ///< Across a centre line.
};

/// An object and the rectangle under which a quadtree files it.
template <class T>
class BasePayload {
public:
    BasePayload(QuadBounds rectangle, T* object) : bounds(rectangle), data(object) {}
    virtual ~BasePayload() = default;

    /// A payload that moves recomputes `bounds` here.
    virtual void UpdateBounds() {}

    QuadBounds bounds;
    engine::Ref<T> data;
};

/// One rectangle of a QuadTree. A leaf lists all that lies in it; a node with children only what lies across one of
/// its centre lines. The tree owns the payloads.
template <class T>
class QuadTreeNode {
public:
    using Quadrants = std::array<std::unique_ptr<QuadTreeNode>, 4>;
    using PayloadList = Collections::FastArray<BasePayload<T>*>;

    QuadTreeNode(QuadBounds bounds, int level, QuadTreeNode* parent)
        : bounds_(bounds), parent_(parent), level_(level) {}

    const QuadBounds& Bounds() const { return bounds_; }
    void SetBounds(QuadBounds bounds) { bounds_ = bounds; }
    QuadTreeNode* Parent() const { return parent_; }
    void SetParent(QuadTreeNode* parent) { parent_ = parent; }
    /// 0 for the root.
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

    bool IsLeaf() const { return !children_[0]; }
    const Quadrants& Children() const { return children_; }
    void SetChildren(Quadrants children) {
        if (!IsLeaf()) engine::Log::Error("Children override.");
        children_ = std::move(children);
    }
    void RemoveChildren() { children_ = {}; }

    PayloadList& Payloads() { return payloads_; }
    const PayloadList& Payloads() const { return payloads_; }
    void AddPayload(BasePayload<T>* payload) { payloads_.Add(payload); }
    bool HasPayload(const T* p) const { return SlotOf(p) >= 0; }
    /// Returns the payload that it took out; null when the object is not here.
    BasePayload<T>* RemovePayload(const T* p) {
        const int slot = SlotOf(p);
        if (slot < 0) return nullptr;
        BasePayload<T>* payload = payloads_[slot];
        payloads_.RemoveAt(slot);
        return payload;
    }
    void ClearPayloads() { payloads_.Clear(); }
    /// Gives up the list's memory too.
    void RemovePayloads() { payloads_ = PayloadList(); }

    /// Judges by the centre lines alone, so a rectangle outside the node has a quadrant too.
    int GetQuadrant(const QuadBounds& rect) const {
        const engine::Vec2 center = bounds_.Center();
        const bool right = rect.x >= center.x;
        const bool left = rect.x + rect.width <= center.x;
        if (rect.y >= center.y) return right ? Def::QUADRANT_I : left ? Def::QUADRANT_II : Def::QUADRANT_NULL;
        if (rect.y + rect.height > center.y) return Def::QUADRANT_NULL;
        return left ? Def::QUADRANT_III : right ? Def::QUADRANT_IV : Def::QUADRANT_NULL;
    }
    /// The child in which the rectangle belongs; null when it belongs here.
    QuadTreeNode* ChildFor(const QuadBounds& rect) const {
        if (IsLeaf()) return nullptr;
        const int quadrant = GetQuadrant(rect);
        return quadrant == Def::QUADRANT_NULL ? nullptr : children_[quadrant].get();
    }

private:
    /// Room enough for a crowd, so that lists stop growing early in a battle.
    static constexpr int kReservedPayloads = 32;

    int SlotOf(const T* p) const {
        for (int slot = 0; slot < payloads_.Count(); ++slot)
            if (payloads_[slot]->data.Get() == p) return slot;
        return -1;
    }

    QuadBounds bounds_;
    Quadrants children_;
    PayloadList payloads_{kReservedPayloads};
    QuadTreeNode* parent_;
    int level_;
};

}  // namespace zublib::quadtree
