#pragma once

#include <cstdint>

/// Game time, which follows the time scale, and real time, which does not. Both advance by fixed steps only.
namespace engine::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

/// Seconds of game time in this step.
float Delta();
/// Seconds of game time since the run began.
double Now();
/// Seconds of real time since the run began.
double RealNow();
/// Steps begun so far.
std::int64_t Frame();

float Scale();
/// Takes effect from the next step.
void SetScale(float scale);

/// Called by the frame loop.
void BeginStep();

}  // namespace engine::Time
