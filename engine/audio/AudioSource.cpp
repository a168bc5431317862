/*
 * Keeps what each source wants played, and the list of enabled sources that AudioOutput walks.
 * Play raises a count besides setting a flag, so that a restart of a source already started can be
 * noticed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

RunStatic<std::vector<Ref<AudioSource>>> runningSources;

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    started_ = true;
    ++playCount_;
}

bool AudioSource::IsAudible() const {
    return started_ && !mute && AudioListener::IsAnyRunning();
}

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("loop", loop);
    fields.Optional("mute", mute);
    fields.Optional("volume", volume);
    fields.Check(volume >= 0 && volume <= 1, "expected a volume from 0 to 1");
}

const std::vector<Ref<AudioSource>>& AudioSource::All() {
    return runningSources;
}

void AudioSource::OnEnabled() {
    runningSources->emplace_back(this);
}

void AudioSource::OnDisabled() {
    // Enabling the component again does not resume the clip; that takes another Play.
    Stop();
    std::erase(*runningSources, this);
}

}  // namespace engine
