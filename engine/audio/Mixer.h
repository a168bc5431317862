#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// SDL_mixer on an audio device, in the format that the game plays, and the loader of the sounds. One is open at a
/// time.
class Mixer {
public:
    enum class Device {
        kSystem,  ///< The one that SDL_AUDIODRIVER or the system names.
        kSilent,  ///< SDL's dummy driver: it plays nothing, and leaves every device to the game.
    };
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    explicit Mixer(Device device);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// False, with SDL's reason in SDL_GetError, when there is no such device.
    bool IsOpen() const { return open_; }
    /// The whole file decoded, as it will be played; null, with the mixer's reason in Mix_GetError, when it cannot be.
    Samples Decode(const std::string& file) const;

private:
    bool open_ = false;
};

}  // namespace engine
