#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. Game time is real time times the scale, so it stops
/// while the game is paused. Both advance only between frames.
namespace engine::Time {

inline constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long.
inline constexpr float MaxDelta = 0.1f;

/// Game time that this frame covers; `FixedDelta` inside a fixed step.
float Delta();
float RealDelta();
/// Game time since the start.
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame. Kept within 0..100; NaN is ignored.
void SetScale(float scale);

/// Frames a second that a window aims for; 60 at first.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop.
namespace loop {
void Reset();
void BeginFrame(float realSeconds);
/// True while the frame owes another fixed step; call until it is false.
bool NextFixedStep();
/// Game time between the last fixed step and the end of this frame.
float SinceFixedStep();
}  // namespace loop

}  // namespace engine::Time
