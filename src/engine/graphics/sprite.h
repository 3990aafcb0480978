#pragma once

#include "engine/graphics/texture.h"

namespace engine {

/// A picture: a part of a texture. `Resources::Load<Sprite>("room/bed")` takes one from the built art, where its
/// transparent margin has been trimmed away; it still lays out and behaves as the whole frame.
class Sprite final : public Asset {
public:
    /// Nine-slice insets in layout units.
    struct Insets {
        float Left = 0;
        float Bottom = 0;
        float Right = 0;
        float Top = 0;

        bool operator==(const Insets&) const = default;
    };

    /// The whole texture, a layout unit to the pixel.
    explicit Sprite(std::shared_ptr<Texture> texture);
    Sprite(std::shared_ptr<Texture> texture, Rect uv, Vec2 size, Rect kept, Insets border);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// Of the whole frame, in layout units.
    Vec2 Size() const { return m_Size; }
    const Insets& Border() const { return m_Border; }
    /// The part of the frame that has pixels, from 0 to 1. Nothing outside it may be drawn.
    const Rect& Kept() const { return m_Kept; }
    /// The texture coordinates of that part.
    const Rect& Uv() const { return m_Uv; }
    /// The texture coordinates that the whole frame would have.
    Rect OuterUv() const;
    /// Where the kept part lies when the frame fills `frame`.
    Rect KeptIn(const Rect& frame) const {
        return {frame.Min + frame.Size() * m_Kept.Min, frame.Min + frame.Size() * m_Kept.Max};
    }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Uv;
    Vec2 m_Size;
    Rect m_Kept;
    Insets m_Border;
};

}  // namespace engine
