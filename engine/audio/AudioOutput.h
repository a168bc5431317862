#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;

/// The sound device, which plays what the audio sources say. Without a device it stays silent.
class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Call it once for each drawn frame.
    void Update();
    void SetPaused(bool paused);
    /// How many sounds are coming out of the device.
    int AudibleVoices() const;

private:
    /// What the mixer's channel of the same index plays.
    struct Voice {
        Ref<AudioSource> source;
        int playCount = 0;
    };
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    int ChannelOf(AudioSource* source);
    /// Null, after one error in the log, for a file that cannot be decoded.
    Mix_Chunk* Decoded(const AudioClip& clip);

    bool open_ = false;
    std::vector<Voice> voices_;
    std::map<std::string, Samples> samples_;
};

}  // namespace engine
