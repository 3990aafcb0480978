#pragma once

#include <filesystem>

#include "engine/engine_fwd.h"
#include "engine/graphics/draw_list.h"

namespace engine {

/// Turns the scenes into pictures. None of it changes the game's state.
class Graphics {
public:
    /// What the screen shows now. It holds until the next call or frame.
    static const DrawList& BuildDrawList();
    /// Draws the screen, if the platform has a renderer.
    static void Render();
    /// The screen, `scale` times as large. Throws if the platform can't draw.
    static Bitmap Capture(int scale = 1);
    /// Writes that as a PNG file, and throws if it can't. A relative path starts in the data folder.
    static void CaptureScreenshot(const std::filesystem::path& file, int scale = 1);

    /// The frame's step that raises each camera's `PostRender`.
    static void RunCameras();
};

void RegisterGraphics(Registry& registry);

}  // namespace engine
