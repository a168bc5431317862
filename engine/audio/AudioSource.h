#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, in real time. It only keeps the state, so it behaves alike with and without a sound
/// device; AudioOutput makes it heard. Content may set every public field.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// A muted source plays on, unheard.
    bool mute = false;
    float volume = 1;

    /// Starts the clip from its beginning. Does nothing without a clip, or unless the component runs.
    void Play();
    void Stop() { started_ = false; }
    /// From Play until Stop, or until the component is disabled.
    bool IsStarted() const { return started_; }
    /// How often it has been started.
    int PlayCount() const { return playCount_; }
    /// Started, not muted, and some listener runs.
    bool IsAudible() const;

    void Describe(Fields& fields) override;

    /// The sources that run.
    static const std::vector<Ref<AudioSource>>& All();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool started_ = false;
    int playCount_ = 0;
};

}  // namespace engine
