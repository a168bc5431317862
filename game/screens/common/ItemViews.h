#pragma once

#include "engine/scene/SceneObject.h"
#include "game/foundation/util/EngineExtensions.h"

/// The view at `index` of a list whose items are the children of `parent`. Missing items are copies of the first, and
/// an item without the component gets it.
template <class View>
View* ItemViewAt(SceneObject* parent, int index) {
    while (parent->ChildCount() <= index) parent->Child(0)->Clone(parent);
    return EngineExtensions::GetOrAddComponent<View>(parent->Child(index));
}
