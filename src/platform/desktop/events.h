#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"

union SDL_Event;

namespace platform {

/// Hands the desktop's events to the running engine. The mouse is finger 0; fingers on a screen count from 1.
class Events {
public:
    /// `windowSize` is in the units of mouse events.
    void Handle(const SDL_Event& event, engine::Vec2 windowSize);

private:
    void HandleFinger(const SDL_Event& event);

    std::vector<std::optional<std::int64_t>> m_Fingers;  ///< The system's id in each place that is taken.
};

}  // namespace platform
