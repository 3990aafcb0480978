#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;
class Texture;

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border keeps its size and the middle stretches.
    Filled,  ///< Only the fill amount of it shows.
};
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

enum class FillMethod { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite in its node's rectangle; without one, a plain colour.
class Image : public Graphic {
public:
    ImageType Type = ImageType::Simple;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool PreserveAspect = false;
    /// From the left, from the bottom, or clockwise from the top.
    FillMethod Fill = FillMethod::Horizontal;
    /// From the right, from the top, or counter-clockwise.
    bool FillReversed = false;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Shown in place of the sprite until it is set to null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_OverrideSprite = std::move(sprite); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    /// Gives the node the size at which the shown sprite was drawn.
    void SetNativeSize();

    void OnLoaded() override;
    void Draw(DrawList& list, const Color& color) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    float m_FillAmount = 1;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (Type, PreserveAspect, Fill, FillReversed), (),
                         (m_Sprite, m_OverrideSprite, m_FillAmount))
};

/// A whole texture in its node's rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }

    void Draw(DrawList& list, const Color& color) override;

private:
    std::shared_ptr<Texture> m_Texture;

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), (m_Texture))
};

}  // namespace engine
