#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/foundation/Singleton.h"

namespace AudioClipName {
inline constexpr char BUTTON[] = "button";
inline constexpr char GET_SOLDIER[] = "getSoldier";
}  // namespace AudioClipName

/// The music, the sound effects and the vibration. Throughout, "mute" is true when the sound is ON.
class AudioController : public Singleton<AudioController> {
public:
    void Describe(Fields& fields) override;
    /// Applies the player's stored choices.
    void Initialize();

    /// Switches the sound without changing the player's choice, as a video does.
    void SetMute(bool soundOn);
    /// The player's choice.
    bool IsMute() const { return isMute; }
    void SetIsMute(bool soundOn);
    /// Takes an AudioClipName.
    void PlayAutoByType(std::string_view name);

    bool IsShock() const { return isShock; }
    void SetShock(bool on) { isShock = on; }
    void Shock() const;
    /// A blow in battle.
    void ShockFight();

    bool isMute = true;
    bool isShock = false;

    // Nothing uses this yet.
    float playShockInterval = 0.2f;

private:
    void OnFirstFrame() override;

    std::vector<Ref<AudioSource>> sources;
    Ref<AudioSource> bgmSource, btnSource, otherSource;
    std::vector<AudioClip> audioClips;
    Ref<AudioListener> listener;
    double playedTime = 0;
};
