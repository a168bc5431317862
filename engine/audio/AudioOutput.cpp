#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

}  // namespace

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!open_) Log::Warning("Playing without sound: {0}", SDL_GetError());
}

AudioOutput::~AudioOutput() {
    if (!open_) return;
    Mix_HaltChannel(kAllChannels);
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Update() {
    if (!open_) return;
    for (int channel = 0; channel < std::ssize(voices_); ++channel) {
        const AudioSource* source = voices_[channel].source;
        if (source && source->IsStarted()) continue;
        Mix_HaltChannel(channel);
        voices_[channel] = {};
    }
    for (AudioSource* source : AudioSource::All()) {
        if (!source->IsStarted()) continue;
        const int channel = ChannelOf(source);
        Mix_Volume(channel, source->IsAudible() ? static_cast<int>(Clamp01(source->volume) * MIX_MAX_VOLUME) : 0);
        if (std::exchange(voices_[channel].playCount, source->PlayCount()) == source->PlayCount()) continue;
        if (Mix_Chunk* samples = Decoded(source->clip)) Mix_PlayChannel(channel, samples, source->loop ? kForever : 0);
    }
}

void AudioOutput::SetPaused(bool paused) {
    if (open_) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

int AudioOutput::AudibleVoices() const {
    int count = 0;
    for (int channel = 0; channel < std::ssize(voices_); ++channel)
        if (Mix_Playing(channel) && !Mix_Paused(channel) && Mix_Volume(channel, -1) > 0) ++count;
    return count;
}

int AudioOutput::ChannelOf(AudioSource* source) {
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
        const std::string bytes = Resources::ReadFile(clip.File()).value_or("");
        // Asked to close the stream itself, the mixer leaks it when it does not know the format.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
            SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
        entry->second.reset(Mix_LoadWAV_RW(stream.get(), 0));
        if (!entry->second) Log::Error("{0}: cannot be played: {1}", clip.File(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace engine
