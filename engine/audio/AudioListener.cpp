/*
 * Keeps a count of enabled listeners, raised in OnEnabled and lowered in OnDisabled, so that
 * IsAnyRunning needs no search.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/RunState.h"

namespace engine {
namespace {

RunStatic<int> runningListeners;

}  // namespace

REGISTER_COMPONENT(AudioListener);

bool AudioListener::IsAnyRunning() {
    return runningListeners > 0;
}

void AudioListener::OnEnabled() {
    ++*runningListeners;
}

void AudioListener::OnDisabled() {
    --*runningListeners;
}

}  // namespace engine
