#pragma once

#include <functional>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// The renderer's copy of a texture. It goes when the texture does.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// Pixels to draw with. Texture coordinates run from 0 to 1 from the bottom left.
class Texture : public Asset {
public:
    using Source = std::function<Bitmap()>;

    /// A piece written since the renderer last looked.
    struct Patch {
        glm::ivec2 TopLeft;
        Source Pixels;
    };

    /// `source` is asked only when the pixels are needed. Without one the texture starts transparent.
    explicit Texture(glm::ivec2 size, Source source = {}) : m_Size(size), m_Source(std::move(source)) {}

    static std::shared_ptr<Texture> Create(Bitmap picture);
    /// From a PNG or JPEG file's bytes; null if they are neither.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    glm::ivec2 Size() const { return m_Size; }
    /// The texture coordinates of a block of pixels.
    Rect UvOf(glm::ivec2 topLeft, glm::ivec2 size) const;
    /// The pixels it started with, without what was written or drawn since.
    Bitmap ReadPixels() const;
    /// Replaces a block of pixels, as a glyph cache does. The block must lie inside the texture.
    void Write(glm::ivec2 topLeft, Bitmap picture);
    /// The same with pixels that are asked for only when the texture is next rendered.
    void Write(glm::ivec2 topLeft, glm::ivec2 size, Source pixels);

    // For the renderer.

    std::unique_ptr<GpuTexture>& Gpu() const { return m_Gpu; }
    std::vector<Patch> TakePatches() const { return std::exchange(m_Patches, {}); }

protected:
    glm::ivec2 m_Size;

private:
    Source m_Source;
    mutable std::vector<Patch> m_Patches;
    mutable std::unique_ptr<GpuTexture> m_Gpu;
};

/// A texture that keeps whatever is drawn into it. Nothing reaches the renderer until a frame is rendered, so a run
/// may paint for thousands of frames unseen and still show every stroke.
class RenderTexture final : public Texture {
public:
    struct Stroke {
        Rect Area;  ///< From 0 to 1 across the render texture.
        std::shared_ptr<const Texture> Brush;
        Rect Uv;
        Color Tint;

        bool operator==(const Stroke&) const = default;
    };

    /// What is yet to be drawn: first the clearing, if any.
    struct Backlog {
        std::optional<Color> Clear;
        std::vector<Stroke> Strokes;
    };

    explicit RenderTexture(glm::ivec2 size = {256, 256}) : Texture(size), m_Resolution(size) {}

    void OnLoaded() override;

    void Clear(Color color = Color::Clear());
    void Draw(Stroke stroke);

    /// For the renderer, which empties it.
    Backlog& Pending() const { return m_Pending; }

private:
    Vec2 m_Resolution;
    mutable Backlog m_Pending;
    int m_Repeats = 0;

    BOOST_DESCRIBE_CLASS(RenderTexture, (), (), (), (m_Resolution))
};

}  // namespace engine
