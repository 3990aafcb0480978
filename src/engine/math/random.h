#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// A small generator that gives the same numbers on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    /// From `min` up to but without `max`; `min` if there is nothing between them.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t m_State;
};

/// The run's seeded generator: the game's only source of chance.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 to 1.
    static float Value() { return Range(0.f, 1.f); }

    /// An index into a list; 0 for an empty one.
    static int Index(const auto& list) { return Range(0, static_cast<int>(list.size())); }

    static void Shuffle(auto& list) {
        for (int i = static_cast<int>(list.size()); i > 1; --i) {
            std::swap(list[i - 1], list[Range(0, i)]);
        }
    }
};

}  // namespace engine
