#pragma once

#include <chrono>

namespace engine {

/// The run's clock, in seconds. Game time follows the time scale; real time doesn't. Both stand still within a frame.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;

    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    static int Frame();

    static float Scale();
    /// Takes effect from the next frame. Zero stops game time.
    static void SetScale(float scale);

    /// The date and time of day, as the platform tells it.
    static std::chrono::system_clock::time_point Date();

private:
    friend class Engine;

    static void Advance(float realDelta);
    /// Takes one fixed step out of the game time that has passed, if there is that much.
    static bool TakeFixedStep();
};

}  // namespace engine
