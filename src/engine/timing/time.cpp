/*
 * Keeps one clock, which Advance moves on by adding to real time and to capped, scaled game time.
 * Game time also collects in Unstepped, from which TakeFixedStep hands out steps of FixedDelta.
 * The getters read this clock, though Date turns to the system's when the settings give no start
 * date.
 */
#include "engine/timing/time.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

/// After a stall the game slows down rather than leaps.
constexpr float LongestGameStep = 0.1f;

struct Clock {
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    float Unstepped = 0;
    double Now = 0;
    double RealNow = 0;
    int Frame = 0;
};

}  // namespace

float Time::Delta() {
    return RunState<Clock>().Delta;
}

float Time::RealDelta() {
    return RunState<Clock>().RealDelta;
}

double Time::Now() {
    return RunState<Clock>().Now;
}

double Time::RealNow() {
    return RunState<Clock>().RealNow;
}

int Time::Frame() {
    return RunState<Clock>().Frame;
}

float Time::Scale() {
    return RunState<Clock>().Scale;
}

void Time::SetScale(float scale) {
    RunState<Clock>().Scale = std::clamp(scale, 0.f, 100.f);
}

std::chrono::system_clock::time_point Time::Date() {
    using namespace std::chrono;
    const auto start = Engine::Settings().StartDate;
    return start ? *start + duration_cast<system_clock::duration>(duration<double>(RealNow())) : system_clock::now();
}

void Time::Advance(float realDelta) {
    auto& clock = RunState<Clock>();
    clock.RealDelta = realDelta;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 0.2 s of game time.
    clock.Delta = std::min(realDelta, LongestGameStep) * clock.Scale;
    clock.RealNow += clock.RealDelta;
    clock.Now += clock.Delta;
    clock.Unstepped += clock.Delta;
    ++clock.Frame;
}

bool Time::TakeFixedStep() {
    auto& clock = RunState<Clock>();
    if (clock.Unstepped < FixedDelta) {
        return false;
    }
    // The rest is carried over: 0.05 s yields two steps and leaves about 0.01 s for later frames.
    clock.Unstepped -= FixedDelta;
    return true;
}

}  // namespace engine
