/*
 * Opens SDL's first haptic device once, and keeps what succeeded so that later calls and the
 * cleanup match it.
 */
#include "device/RumbleHaptics.h"

#include <SDL.h>

namespace device {

namespace {
constexpr float kStrength = 0.6f;
constexpr Uint32 kMilliseconds = 40;
}  // namespace

struct RumbleHaptics::Motor {
    bool sdlStarted = false;
    SDL_Haptic* haptic = nullptr;
    bool rumbles = false;
};

RumbleHaptics::RumbleHaptics() : motor_(std::make_unique<Motor>()) {
    motor_->sdlStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    // Each stage depends on the one before. A failure leaves the later fields at null or false,
    // and Vibrate then does nothing.
    if (motor_->sdlStarted && SDL_NumHaptics() > 0) motor_->haptic = SDL_HapticOpen(0);
    motor_->rumbles = motor_->haptic && SDL_HapticRumbleInit(motor_->haptic) == 0;
}

RumbleHaptics::~RumbleHaptics() {
    // The device is closed before the subsystem that it belongs to is shut down.
    if (motor_->haptic) SDL_HapticClose(motor_->haptic);
    if (motor_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Vibrate() {
    if (motor_->rumbles) SDL_HapticRumblePlay(motor_->haptic, kStrength, kMilliseconds);
}

}  // namespace device
