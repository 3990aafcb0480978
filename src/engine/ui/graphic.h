#pragma once

#include <glm/common.hpp>
#include <memory>

#include "engine/scene/node.h"

namespace engine {

class DrawList;
class Material;

/// Something that a canvas draws in its node's rectangle, and that a finger can hit.
class Graphic : public Component {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Alpha() const { return m_Color.A; }
    void SetAlpha(float alpha) { m_Color.A = alpha; }

    /// Multiplies the colour when drawing. Controls show their state with it, leaving the colour to the game.
    const Color& Tint() const { return m_Tint; }
    void SetTint(const Color& tint) { m_Tint = tint; }

    /// Null draws plainly.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    /// Whether it is hit by touches, however transparent it is.
    bool TakesTouches() const { return m_Touch; }
    void SetTakesTouches(bool takesTouches) { m_Touch = takesTouches; }
    /// Widens the area that takes touches on every side, in the node's units.
    void SetHitPadding(Vec2 padding) { m_HitPadding = padding; }
    void SetMinHitSize(Vec2 size) { m_MinHitSize = size; }
    /// The area that takes touches, in the node's space.
    Rect HitRect() const;

    /// Adds its quads in world space, through the node's `LocalToWorld`. `color` is its own colour with the tint and
    /// the canvas groups applied; there is no call when that is fully transparent. It must not change the tree.
    virtual void Draw(DrawList& list, const Color& color) = 0;

protected:
    /// For pictures that are decoration unless the scene says otherwise.
    explicit Graphic(bool takesTouches = true) : m_Touch(takesTouches) {}

private:
    Color m_Color;
    Color m_Tint;
    std::shared_ptr<Material> m_Material;
    bool m_Touch;
    Vec2 m_HitPadding;
    Vec2 m_MinHitSize;

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (), (), (m_Color, m_Material, m_Touch, m_HitPadding, m_MinHitSize))
};

inline Rect Graphic::HitRect() const {
    const Rect rect = GetNode().LocalRect();
    const Vec2 half = glm::max(glm::abs(rect.Size()) * 0.5f + m_HitPadding, m_MinHitSize * 0.5f);
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace engine
