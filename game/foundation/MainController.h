#pragma once

#include "game/EngineTypes.h"

/// Starts the managers in their fixed order, prepares the first stage, runs the game's two ticks and passes on pause
/// and quit. Its object is the last of the main scene, so that every manager placed there exists by then.
class MainController : public Component {
public:
    /// Writes the defaults of the player's settings that are missing.
    static void InitSetting();
    /// Shows or hides the developer panel.
    static void ToggleCheating();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

    void IniGame();
    void InitStartGame();
    void TimeGoing();
    Routine Tick_1s();
    Routine Tick_5min();
};
