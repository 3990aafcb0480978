#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace support {

/// The smallest side, in layout units, of whatever a child must touch.
constexpr float FingerUnits = 130;

/// The screens every layout must suit: 16:9, 4:3 and 21:9.
constexpr glm::ivec2 ScreenShapes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};

/// Where a graphic takes touches, in screen pixels.
inline engine::Rect OnScreenHitRect(const engine::Graphic& graphic) {
    const engine::Node& node = graphic.GetNode();
    return (engine::Canvases::WorldToScreen(node) * node.LocalToWorld()).Bounds(graphic.HitRect());
}

}  // namespace support
