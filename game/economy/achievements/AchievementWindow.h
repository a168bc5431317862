#pragma once

#include "game/screens/BaseWindow.h"

/// Lists the achievements, those with a reward to collect first.
class AchievementWindow : public BaseWindow {
public:
    void Open() override;
    void Close() override;
    /// A reward has been collected.
    void GetRewardCallBack();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void SortAndRefresh();
    SceneObject* MakeRow(int index);

    Ref<RecycledList> list_;
};
