#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Material;
class RenderTexture;
class Sprite;

/// An upright orthographic view, centred on its node. Screen points are pixels from the bottom left.
///
/// A camera with a target texture shows no canvas and never clears the texture: it is there to be painted into from
/// `PostRender`.
class Camera final : public Component {
public:
    /// The first enabled camera whose node is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras: those that draw to the screen first, each kind by rising depth.
    static const std::vector<Ref<Camera>>& All();

    /// Half the visible height in world units. On a screen narrower than the stage it grows to keep the stage whole.
    float OrthographicSize() const;
    /// Sets exactly this size, whatever the screen's shape.
    void SetOrthographicSize(float size);
    /// Of the target texture, or else the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The part of the world in view.
    Rect WorldRect() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen() * world; }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse() * screen; }

    float Depth() const { return m_Depth; }
    /// The first camera's fills the screen before anything is drawn.
    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    /// Raised in every frame while the camera is enabled, whether or not the frame is shown.
    Event<>& PostRender() { return m_PostRender; }
    /// Raises `PostRender` now.
    void Render() { m_PostRender(); }

    /// Paints the sprite over `area` of the target texture, from 0 to 1, taking the pixels from the material's main
    /// texture if it has one. This and `ClearTarget` do nothing without a target.
    void DrawQuad(const Rect& area, const Sprite& sprite, const Material* material = nullptr, Color tint = {});
    void ClearTarget(Color color = Color::Clear());

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Size = StageSize.y / 2 / LayoutUnitsPerWorldUnit;
    bool m_FitsStage = true;
    float m_Depth = 0;
    Color m_Background = Color::Black();
    std::shared_ptr<RenderTexture> m_TargetTexture;
    Event<> m_PostRender;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (), (), (m_Size, m_FitsStage, m_Depth, m_Background, m_TargetTexture))
};

}  // namespace engine
