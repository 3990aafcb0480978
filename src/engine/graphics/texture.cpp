/*
 * Holds textures whose pixels are produced on demand, and queues changes until the renderer
 * collects them: patches for any texture, a clearing and strokes for a render texture.
 */
#include "engine/graphics/texture.h"

#include <stdexcept>

namespace engine {
namespace {

/// A brush that rests has long covered all it can by then.
constexpr int MaxRepeats = 30;
/// Nine minutes of unseen rubbing without a clearing; beyond it the oldest strokes are lost.
constexpr std::size_t MaxStrokes = 32768;
constexpr float MaxSide = 4096;

}  // namespace

std::shared_ptr<Texture> Texture::Create(Bitmap picture) {
    // Read before the picture is moved into the callback, which leaves it empty.
    const glm::ivec2 size = picture.Size;
    return std::make_shared<Texture>(size, [picture = std::move(picture)] { return picture; });
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    auto picture = Bitmap::Decode(bytes);
    return picture ? Create(std::move(*picture)) : nullptr;
}

Rect Texture::UvOf(glm::ivec2 topLeft, glm::ivec2 size) const {
    // Pixels count from the top, coordinates from the bottom: in a texture 100 high, a block 20
    // high at 10 starts at 70 and spans 0.7 to 0.9.
    const Vec2 bottomLeft(topLeft.x, m_Size.y - topLeft.y - size.y);
    return {bottomLeft / Vec2(m_Size), (bottomLeft + Vec2(size)) / Vec2(m_Size)};
}

Bitmap Texture::ReadPixels() const {
    return m_Source ? m_Source() : Bitmap(m_Size);
}

void Texture::Write(glm::ivec2 topLeft, Bitmap picture) {
    const glm::ivec2 size = picture.Size;
    Write(topLeft, size, [picture = std::move(picture)] { return picture; });
}

// `size` is checked but not kept, so `pixels` must later yield a bitmap of just that size.
void Texture::Write(glm::ivec2 topLeft, glm::ivec2 size, Source pixels) {
    const glm::ivec2 end = topLeft + size;
    if (topLeft.x < 0 || topLeft.y < 0 || end.x > m_Size.x || end.y > m_Size.y) {
        throw std::out_of_range("The block lies outside the texture.");
    }
    m_Patches.push_back({topLeft, std::move(pixels)});
}

void RenderTexture::OnLoaded() {
    if (m_Resolution.x < 1 || m_Resolution.y < 1 || m_Resolution.x > MaxSide || m_Resolution.y > MaxSide) {
        throw std::invalid_argument("expected a resolution from 1 to 4096");
    }
    // Loading fills m_Resolution after the constructor has set m_Size, so the size has to be taken
    // over here.
    m_Size = m_Resolution;
}

void RenderTexture::Clear(Color color) {
    m_Pending.Clear = color;
    // The clearing would cover these strokes anyway.
    m_Pending.Strokes.clear();
}

void RenderTexture::Draw(Stroke stroke) {
    auto& strokes = m_Pending.Strokes;
    // Of equal strokes in a row the first 30 are kept and the 31st is dropped. A different stroke
    // or an emptied backlog starts the count again.
    m_Repeats = !strokes.empty() && strokes.back() == stroke ? m_Repeats + 1 : 0;
    if (m_Repeats >= MaxRepeats) {
        return;
    }
    if (strokes.size() == MaxStrokes) {
        // Dropping 4096 at once means that the rest is shifted once in 4096 strokes and not at
        // each one.
        strokes.erase(strokes.begin(), strokes.begin() + MaxStrokes / 8);
    }
    strokes.push_back(std::move(stroke));
}

}  // namespace engine
