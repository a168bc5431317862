#pragma once

#include "game/screens/BaseWindow.h"

/// Offers doubled earnings, or a doubled army for the next fight, for a video. The home screen grants the reward.
class DoubleClickWindow : public BaseWindow {
public:
    /// The modes, which are also their videos' ad ids.
    static constexpr int kAttackSpeed = 0;
    static constexpr int kCoins = 1;
    static constexpr int kDoubleCoinSeconds = 300;

    using BaseWindow::Open;
    void Open(int mode);
    void Close() override;

private:
    void OnFirstFrame() override;
    void GetBtnClick();

    int isCoinWindow = kAttackSpeed;
    Ref<Button> CloseBtn, GetBtn;
};
