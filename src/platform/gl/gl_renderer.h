#pragma once

#include <memory>

#include "engine/graphics/renderer.h"

namespace platform {

/// An OpenGL ES 2 context. The textures made in it keep it alive.
class GlContext {
public:
    virtual ~GlContext() = default;

    /// Throws if there is no context to be had.
    virtual void MakeCurrent() = 0;
    /// Whether it has a window, with a stencil buffer, to draw to. Without one, frames are drawn aside.
    virtual bool HasScreen() const = 0;
};

/// Leaves the context alone until something is drawn.
std::shared_ptr<engine::Renderer> MakeGlRenderer(std::shared_ptr<GlContext> context);

}  // namespace platform
