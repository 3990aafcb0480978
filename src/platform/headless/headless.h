#pragma once

#include <memory>

#include "engine/graphics/renderer.h"

namespace platform {

/// The real renderer without a window or a display. It costs nothing until the first picture is asked for.
std::shared_ptr<engine::Renderer> MakeHeadlessRenderer();

}  // namespace platform
