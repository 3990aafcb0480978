/*
 * Builds sprites and works out the texture coordinates of their untrimmed frame.
 */
#include "engine/graphics/sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, {{0, 0}, {1, 1}}, texture->Size(), {{0, 0}, {1, 1}}, {}) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect uv, Vec2 size, Rect kept, Insets border)
    : m_Texture(std::move(texture)), m_Uv(uv), m_Size(size), m_Kept(kept), m_Border(border) {}

// The result may leave 0 to 1: a part kept from 0.25 to 0.75 with coordinates 0 to 1 gives -0.5 to
// 1.5.
Rect Sprite::OuterUv() const {
    const Vec2 size = m_Uv.Size() / m_Kept.Size();
    const Vec2 min = m_Uv.Min - size * m_Kept.Min;
    return {min, min + size};
}

}  // namespace engine
