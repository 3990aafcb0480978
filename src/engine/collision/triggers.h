#pragma once

#include "engine/collision/collider.h"

namespace engine {

/// All the enabled colliders together.
class Triggers {
public:
    /// Those that hold the world point, in tree order.
    static std::vector<Ref<Collider>> At(Vec2 point);

    /// Finds the overlaps that have begun since the last frame, then tells both sides of each, in tree order. An
    /// overlap is dropped if the handler of an earlier one has switched off either collider.
    static void Step();

private:
    struct Body;
    struct Contact;
    struct State;

    static void ListBodies(State& state);
    static void Measure(Body& body);
    static void Test(const Body& first, const Body& second, State& state);
    static void Report(const Contact& contact, State& state);
    static std::uint64_t PairKey(const Collider& first, const Collider& second);
};

}  // namespace engine
