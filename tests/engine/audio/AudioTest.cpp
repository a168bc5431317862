/*
 * Checks how many voices an AudioOutput plays as sources, the listener and the output itself are
 * switched, and what happens without a usable device or clip. The fixture builds one object with a
 * listener and a looping source, and each test makes its own output. SDL_AUDIODRIVER selects the
 * driver, so it has to be set before the output is made.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class AudioTest : public EngineTest {
protected:
    // A test that wants another driver can still set it at its start, as the fixture makes no
    // output of its own.
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    SceneObject* speaker_ = Build(R"({"AudioListener": {}, "AudioSource": {"clip": "music", "loop": true}})");
    AudioSource* source_ = speaker_->GetComponent<AudioSource>();
};

TEST_F(AudioTest, TheDeviceFollowsTheSourcesAndTheListener) {
    AudioOutput output;
    // Updates the output before counting, so that each count reflects the changes made just before
    // it.
    const auto voices = [&] {
        output.Update();
        return output.AudibleVoices();
    };
    EXPECT_EQ(voices(), 0);
    source_->mute = true;
    source_->Play();
    EXPECT_EQ(voices(), 0);
    source_->mute = false;
    EXPECT_EQ(voices(), 1);

    // This object has no listener of its own; the one on the speaker serves both sources.
    // Disabling that one further down therefore silences both.
    Build(R"({"AudioSource": {"clip": "button", "loop": true}})")->GetComponent<AudioSource>()->Play();
    EXPECT_EQ(voices(), 2);
    output.SetPaused(true);
    EXPECT_EQ(voices(), 0);
    output.SetPaused(false);
    speaker_->GetComponent<AudioListener>()->SetEnabled(false);
    EXPECT_EQ(voices(), 0);
    speaker_->GetComponent<AudioListener>()->SetEnabled(true);
    source_->DestroyNow();
    // The button source is still playing, so one voice remains.
    EXPECT_EQ(voices(), 1);
}

TEST_F(AudioTest, WithoutADeviceTheSourcesWorkSilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    AudioOutput output;
    source_->Play();
    output.Update();

    // The source keeps its state as if it were heard; only the count of the output shows that
    // nothing plays.
    EXPECT_TRUE(source_->IsAudible());
    EXPECT_EQ(output.AudibleVoices(), 0);
    EXPECT_EQ(log_.Count("without sound"), 1);
}

TEST_F(AudioTest, TheSoundCheckDecodesOnASilentDeviceAndLeavesTheNamedOneToTheGame) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_THAT(CheckSounds(), testing::IsEmpty());
    // Had the check kept the silent device, or its driver, the game's output would open it.
    const AudioOutput output;
    EXPECT_EQ(log_.Count("without sound: Audio target 'none-such' not available"), 1);
}

// The two faults differ in when they show. An unknown clip is refused while the object is built,
// but a file with unusable content loads under its name and fails only once it is played.
TEST_F(AudioTest, AMissingClipIsAContentErrorAndABrokenOneIsLoggedOnce) {
    EXPECT_THROW(Build(R"({"AudioSource": {"clip": "none"}})"), ContentError);

    Resources::Override("sounds/effects/noise.wav", "not a sound");
    source_->clip = AudioClip::Load("effects/noise");
    EXPECT_EQ(source_->clip.Name(), "noise");
    AudioOutput output;
    // The second attempt meets the same broken clip and must not log it again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        source_->Play();
        output.Update();
    }
    EXPECT_EQ(log_.TakeErrors("noise.wav"), 1);
}

}  // namespace
}  // namespace tests
