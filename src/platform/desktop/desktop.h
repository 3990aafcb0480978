#pragma once

#include "engine/engine.h"

namespace platform {

/// Runs the engine in a window, with the desktop's services, until it quits. Without a data folder in the settings it
/// uses the user's. Throws if there is no display or no OpenGL ES 2.
void RunOnDesktop(engine::EngineSettings settings);

}  // namespace platform
