#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class ScrollView;

/// A long column, or row, of equally sized items of which only those in sight exist. It shares its object with a
/// ScrollView, whose content it sizes and fills.
class RecycledList final : public Component {
public:
    /// Takes an object from NewItem, fills it for the index and returns it; null leaves a gap.
    using Provider = std::function<SceneObject*(int index)>;

    /// Shows the first items at once. The provider ends with its owner.
    void Init(const Object* owner, int count, Provider provider);
    bool IsInitialized() const { return provider_ != nullptr; }
    int ItemCount() const { return count_; }
    /// Keeps the scroll position where it can, and refreshes the shown items.
    void SetItemCount(int count);

    /// For the provider: an active copy, new or used, of the item template with that name.
    SceneObject* NewItem(std::string_view templateName);
    /// Asks the provider again for every shown item.
    void RefreshShown();
    /// Scrolls so that the item is the first in sight, and then `offset` units further, as far as the ends allow.
    void JumpTo(int index, float offset = 0);
    /// Null when the item is out of sight.
    SceneObject* ShownItem(int index) const;

    void Describe(Fields& fields) override;

private:
    struct Copy {
        Ref<SceneObject> object;
        Ref<UiRect> source;
        bool inUse = false;
    };

    void OnAttached() override;
    float Pitch() const;
    /// The first index, and the one after the last.
    std::pair<int, int> RangeInSight() const;
    bool IsInSight(int index) const;
    void ShowItemsInSight();
    void Show(int index);
    void PlaceItem(SceneObject& item, int index) const;
    void Release(SceneObject* item);
    void HideUnused();

    std::vector<Ref<UiRect>> templates_;
    float spacing_ = 0;
    Vec2 padding_;  ///< Before the first item and after the last.
    Ref<ScrollView> scroll_;
    int axis_ = 1;
    int count_ = 0;
    bool updating_ = false;
    Handle providerOwner_;
    Provider provider_;
    std::vector<Copy> copies_;
    std::map<int, Ref<SceneObject>> shown_;
};

}  // namespace engine
