#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

/// Places the active child rectangles of its object: RowLayout, ColumnLayout or GridLayout. It does so at the end of
/// a step in which they have changed, whether or not anything is drawn.
class Layout : public Component {
public:
    /// Brings every layout on and below the object up to date at once, active or not.
    static void ArrangeNow(SceneObject* root);
    /// Called by the frame loop.
    static void ArrangeChanged();

    void Invalidate() { changed_ = true; }
    void Describe(Fields& fields) override;

protected:
    using Items = std::span<UiRect* const>;

    /// The size of the block that the items make up, given the room inside the padding. May resize them.
    virtual Vec2 Measure(Items items, Vec2 room) = 0;
    virtual void Place(Items items, const Rect& block) = 0;
    static void PlaceTopLeft(UiRect& item, Vec2 corner);

    Vec2 spacing_;
    Alignment align_;

private:
    void OnAttached() override;
    void OnEnabled() override;
    bool ArrangeIfNeeded();

    Insets padding_;
    Fit fit_;
    bool changed_ = true;
    std::vector<SceneObject*> arrangedChildren_;  ///< Only compared, to notice a new order.
};

}  // namespace engine
