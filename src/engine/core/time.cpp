#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace engine::Time {
namespace {

constexpr float MaxScale = 100;
/// Frame lengths are floats, a few parts in 10^8 off what they stand for. Forgiving that share of
/// each frame keeps a step that is due exactly at a frame's end in that frame.
constexpr double RoundingAllowance = 1 + 1e-7;

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
    double owedToFixedSteps = 0;
    bool inFixedStep = false;
};

Clocks clocks;

}  // namespace

float Delta() {
    return clocks.inFixedStep ? FixedDelta : clocks.delta;
}

float RealDelta() {
    return clocks.realDelta;
}

double Now() {
    return clocks.now;
}

double RealNow() {
    return clocks.realNow;
}

std::int64_t Frame() {
    return clocks.frame;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    if (!std::isnan(scale)) clocks.scale = std::clamp(scale, 0.0f, MaxScale);
}

int TargetFrameRate() {
    return clocks.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    clocks.targetFrameRate = framesPerSecond;
}

void loop::Reset() {
    clocks = {};
}

void loop::BeginFrame(float realSeconds) {
    clocks.realDelta = realSeconds > 0 ? std::min(realSeconds, MaxDelta) : 0;
    clocks.delta = clocks.realDelta * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;
    clocks.owedToFixedSteps += clocks.delta * RoundingAllowance;
    clocks.inFixedStep = false;
    ++clocks.frame;
}

bool loop::NextFixedStep() {
    clocks.inFixedStep = clocks.owedToFixedSteps >= FixedDelta;
    if (clocks.inFixedStep) clocks.owedToFixedSteps -= FixedDelta;
    return clocks.inFixedStep;
}

float loop::SinceFixedStep() {
    return static_cast<float>(clocks.owedToFixedSteps);
}

}  // namespace engine::Time
