#pragma once

#include "game/EngineTypes.h"
#include "game/foundation/player/ShopBuff.h"

/// Shows one attribute task.
class ShopAdditonItem : public Component {
public:
    void SetData(const ShopBuff& task) { currModel = task; }
    void init();

    // Nothing uses these yet.
    void RefreshState(const AttributeTask& task) { currModel.RefreshState(task); }
    int GetOrder() const { return currModel.order; }

private:
    /// Fills the bar: one step for each video.
    void DoTwice();

    ShopBuff currModel;
};
