/*
 * Brings the mixer's channels into line with the audio sources at each Update. Channels whose
 * source has stopped or gone are freed first; then each started source gets a channel and its
 * volume, and its clip starts when the play count has changed. An index into voices_ is also the
 * mixer's channel number.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kAllChannels = -1;
constexpr int kForever = -1;

}  // namespace

AudioOutput::AudioOutput() {
    if (!mixer_.IsOpen()) Log::Warning("Playing without sound: {0}", SDL_GetError());
}

AudioOutput::~AudioOutput() {
    if (!mixer_.IsOpen()) return;
    Mix_HaltChannel(kAllChannels);
    samples_.clear();
}

void AudioOutput::Update() {
    if (!mixer_.IsOpen()) return;
    for (int channel = 0; channel < std::ssize(voices_); ++channel) {
        const AudioSource* source = voices_[channel].source;
        if (source && source->IsStarted()) continue;
        Mix_HaltChannel(channel);
        voices_[channel] = {};
    }
    for (AudioSource* source : AudioSource::All()) {
        if (!source->IsStarted()) continue;
        const int channel = ChannelOf(source);
        // An unheard source keeps its channel at volume 0, so its clip runs on and can be heard
        // again midway.
        Mix_Volume(channel, source->IsAudible() ? static_cast<int>(Clamp01(source->volume) * MIX_MAX_VOLUME) : 0);
        // Stores the new count while comparing the old one. A finished clip stays silent, and two
        // Plays between frames start it once.
        if (std::exchange(voices_[channel].playCount, source->PlayCount()) == source->PlayCount()) continue;
        if (Mix_Chunk* samples = Decoded(source->clip)) Mix_PlayChannel(channel, samples, source->loop ? kForever : 0);
    }
}

void AudioOutput::SetPaused(bool paused) {
    if (mixer_.IsOpen()) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

int AudioOutput::AudibleVoices() const {
    int count = 0;
    for (int channel = 0; channel < std::ssize(voices_); ++channel)
        if (Mix_Playing(channel) && !Mix_Paused(channel) && Mix_Volume(channel, -1) > 0) ++count;
    return count;
}

int AudioOutput::ChannelOf(AudioSource* source) {
    // Looks for the source's own channel first, then for a free one, whose source is null.
    for (const AudioSource* wanted : {source, static_cast<AudioSource*>(nullptr)}) {
        for (int channel = 0; channel < std::ssize(voices_); ++channel) {
            if (voices_[channel].source != wanted) continue;
            voices_[channel].source = source;
            return channel;
        }
    }
    voices_.push_back({source});
    return Mix_AllocateChannels(static_cast<int>(voices_.size())) - 1;
}

Mix_Chunk* AudioOutput::Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = samples_.try_emplace(clip.File(), nullptr, &Mix_FreeChunk);
    if (isNew) {
        // A failed decode stays in the map as null, so the file is not read again.
        entry->second = mixer_.Decode(clip.File());
        if (!entry->second) Log::Error("{0}: cannot be played: {1}", clip.File(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace engine
