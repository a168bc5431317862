#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Ref.h"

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

    int ChannelOf(AudioSource* source);
    /// Null, after one error in the log, for a file that cannot be decoded.
    Mix_Chunk* Decoded(const AudioClip& clip);

    Mixer mixer_{Mixer::Device::kSystem};
    std::vector<Voice> voices_;
    std::map<std::string, Mixer::Samples> samples_;
};

}  // namespace engine
