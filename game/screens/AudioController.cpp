/*
 * Plays the music and two named effects, and gates sound and vibration by the player's settings.
 * Describe gathers the audio sources, Initialize then applies the stored choices to them, and the
 * music starts shortly after the first frame. Sound is switched at the listener and at each
 * source, while vibration depends on isShock at the moment of the call.
 */
#include "game/screens/AudioController.h"

#include "device/Device.h"
#include "device/Haptics.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "game/foundation/player/PlayerData.h"

namespace {

constexpr float kMusicDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(AudioController);

void AudioController::Describe(Fields& fields) {
    fields.Required("audioClips", audioClips);
    fields.Required("listener", listener);
    for (AudioSource* source : Owner()->GetComponents<AudioSource>()) sources.emplace_back(source);
    // Roles go by the order of the components, so reordering them on the object swaps music and
    // effects.
    fields.Check(sources.size() >= 3, "expected three audio sources beside it: music, buttons and the rest");
    bgmSource = sources[0];
    btnSource = sources[1];
    otherSource = sources[2];
}

void AudioController::Initialize() {
    SetIsMute(Sav::Get(SaveDataEnum::kSound, true));
    isShock = Sav::Get(SaveDataEnum::kShake, false);
}

void AudioController::OnFirstFrame() {
    if (bgmSource) After(kMusicDelay, [this] { bgmSource->Play(); });
}

void AudioController::SetMute(bool soundOn) {
    if (listener) listener->SetEnabled(soundOn);
    for (AudioSource* source : sources) source->mute = !soundOn;
}

void AudioController::SetIsMute(bool soundOn) {
    isMute = soundOn;
    SetMute(soundOn);
}

void AudioController::PlayAutoByType(std::string_view name) {
    const auto clip = std::ranges::find(audioClips, name, &AudioClip::Name);
    if (clip == audioClips.end()) return Log::Info("请求播放的音效不存在 音效名：{0}", name);
    // A clip that exists under any other name is ignored without a log line. Separate sources keep
    // a button click from replacing the soldier sound.
    AudioSource* source = name == AudioClipName::BUTTON        ? btnSource
                          : name == AudioClipName::GET_SOLDIER ? otherSource
                                                               : nullptr;
    if (!source) return;
    source->clip = *clip;
    source->Play();
}

void AudioController::Shock() const {
    if (isShock) device::Current().haptics->Vibrate();
}

void AudioController::ShockFight() {
    if (!isShock) return;
    const auto* debug = PlayerData::Instance()->CurrDebugData();
    // Only blows that vibrate move playedTime. With a margin of 0.2, blows at 1.0, 1.1 and 1.25
    // vibrate at 1.0 and 1.25. Without debug data there is no limit.
    if (debug && Time::RealNow() - playedTime < debug->shockMargin) return;
    playedTime = Time::RealNow();
    Shock();
}
