#pragma once

#include "game/core/prelude.h"

namespace game {

class BlendMask;

class BlendUtil {
public:
    enum class BlendMode {
        Normal,
        Darken,
        Multiply,
        ColorBurn,
        LinearBurn,
        DarkerColor,
        Lighten,
        Screen,
        ColorDodge,
        LinearDodge,
        LighterColor,
        Overlay,
        SoftLight,
        HardLight,
        VividLight,
        LinearLight,
        PinLight,
        HardMix,
        Difference,
        Exclusion,
        Subtract,
        Divide,
        Hue,
        Saturation,
        Color,
        Luminosity,
    };
    BOOST_DESCRIBE_NESTED_ENUM(BlendMode, Normal, Darken, Multiply, ColorBurn, LinearBurn, DarkerColor, Lighten, Screen,
                               ColorDodge, LinearDodge, LighterColor, Overlay, SoftLight, HardLight, VividLight,
                               LinearLight, PinLight, HardMix, Difference, Exclusion, Subtract, Divide, Hue, Saturation,
                               Color, Luminosity)

    /// Gives the mask's image its blend material. Masks with the same node name, material and image colour share one
    /// for the whole run, and the last of them decides how it looks.
    static void BlendImage(const BlendMask& mask);
};

/// Lays a colour over an image in a blend mode, wherever the mask is opaque.
class BlendMask : public Component {
public:
    void Start() override { BlendUtil::BlendImage(*this); }

    Ref<Image> BlendImage;
    Color BlendColor;
    std::shared_ptr<Sprite> Mask;  ///< The image's own sprite unless set.
    BlendUtil::BlendMode BlendMode = BlendUtil::BlendMode::Normal;

    BOOST_DESCRIBE_CLASS(BlendMask, (Component), (BlendImage, BlendColor, Mask, BlendMode), (), ())
};

}  // namespace game
