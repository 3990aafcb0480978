#pragma once

#include <GLES2/gl2.h>

#include <map>

#include "engine/graphics/material.h"

namespace platform {

/// A linked shader. Its picture is texture unit 0 and its mask unit 1.
struct Program {
    enum Attribute : GLuint { Position, Uv, Tint };

    GLuint Id = 0;
    GLint ToClip = -1;  ///< Scale (xy) and offset (zw) from positions to clip space.
    GLint ToMask = -1;  ///< The same from the picture's texture coordinates to the mask's.
    GLint Color = -1;
};

/// The shaders of the current context, each compiled when first asked for. They go with the context.
class Programs {
public:
    /// Null gives the plain one.
    const Program& For(const engine::Material* material);
    /// Touches only the pixels where the picture is mostly opaque.
    const Program& ForMaskShape();

private:
    const Program& Get(const char* body, const char* formula = nullptr);

    std::map<std::pair<const char*, const char*>, Program> m_Linked;
};

}  // namespace platform
