#pragma once

#include "engine/graphics/draw_list.h"

namespace engine {

/// Draws lists for the engine; a platform implements it. It brings a texture up to date, strokes included, when a
/// list uses it. Both calls throw if the device can't draw.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the screen.
    virtual void Draw(const DrawList& list) = 0;
    /// Draws aside, `scale` times as large, and reads the picture back.
    virtual Bitmap Capture(const DrawList& list, int scale) = 0;
    /// Waits until all is drawn; for measuring.
    virtual void Finish() = 0;
    /// The memory that textures, and the stencils of those drawn into, take now.
    virtual std::size_t TextureBytes() const = 0;
};

}  // namespace engine
