/*
 * Makes repeatable numbers by stepping a 64-bit state and mixing its bits. The static functions
 * share one generator held in the run state, so an extra draw anywhere shifts the results after
 * it.
 */
#include "engine/math/random.h"

#include "engine/system/run_state.h"

namespace engine {

std::uint64_t Generator::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Generator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the span from a large negative `min` to a large `max` can overflow an
    // int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Generator::Range(float min, float max) {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & Steps) / Steps);
}

void Random::Seed(std::uint64_t seed) {
    RunState<Generator>() = Generator(seed);
}

int Random::Range(int min, int max) {
    return RunState<Generator>().Range(min, max);
}

float Random::Range(float min, float max) {
    return RunState<Generator>().Range(min, max);
}

}  // namespace engine
