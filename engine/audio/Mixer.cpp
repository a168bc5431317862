#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr char kSilentDriver[] = "dummy";
/// The dummy driver waits out three of its buffers as it closes: 60 ms with the game's, 5 ms with these.
constexpr int kSilentBufferSamples = 128;

}  // namespace

Mixer::Mixer(Device device) {
    if (device == Device::kSilent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The driver is chosen by now: the device that the game opens next follows SDL_AUDIODRIVER again.
    if (device == Device::kSilent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return;
    const int buffer = device == Device::kSilent ? kSilentBufferSamples : kBufferSamples;
    open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, buffer) == 0;
    if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Samples Mixer::Decode(const std::string& file) const {
    const std::string bytes = Resources::ReadFile(file).value_or("");
    // Asked to close the stream itself, the mixer leaks it when it does not know the format.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    return {Mix_LoadWAV_RW(stream.get(), 0), &Mix_FreeChunk};
}

}  // namespace engine
