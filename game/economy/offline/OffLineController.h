#pragma once

#include <functional>
#include <string_view>

#include "game/foundation/Singleton.h"
#include "game/foundation/save/SaveDataEnum.h"

namespace zubgame::art {

class UITipsOfflineRewordWindow;

/// Notes when the game is left and, when the player is back, offers what the soldiers have earned meanwhile. Its
/// object also carries the GoldBoxItem that showers the coins.
class OffLineController : public Singleton<OffLineController> {
public:
    /// It needs its references from the scene.
    static constexpr ZubGameApi::AutoSingletonAttribute kAutoSingleton{false, ""};

    void Describe(Fields& fields) override;
    void MyAwake();
    void HandleApplicationPause(bool paused);
    void HandleApplicationQuit();

    /// Has the absence looked at after the delay.
    void StartInitTimer(float delay);
    void StopInitTimer();
    bool IsWindowShown() const;
    /// The next absence counts from now. Flushes.
    static void SaveLeaveTime();
    /// Showers coins from the middle of the screen into the coin icon. The callback runs when they have landed, or at
    /// once when there is no ground to throw them from.
    void ShowCollectCoins(Vec3 unusedPoint, std::function<void()> callback);

private:
    static constexpr std::string_view offLineTimer = SaveDataEnum::kOffLineTimer;

    void ProcessOfflineReward();
    /// False when its template is missing.
    bool PrepareWindow();

    Ref<SceneObject> goldIcon, windowParent_;
    Ref<SceneObject> offLineUIObj;
    Ref<UITipsOfflineRewordWindow> offLineUI;
    Tween _initTimer;
};

}  // namespace zubgame::art

using zubgame::art::OffLineController;
