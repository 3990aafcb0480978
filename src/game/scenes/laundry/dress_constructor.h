#pragma once

#include "game/core/objects/object_info.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace game {

/// One of the pictures that make up a garment on Yorla.
struct ClothPartInfo {
    enum class ColoringType {
        Common,  ///< The garment.
        Blend,   ///< A tinted layer over it.
        Naked,   ///< What it covers.
    };
    BOOST_DESCRIBE_NESTED_ENUM(ColoringType, Common, Blend, Naked)

    ColoringType ColorType = ColoringType::Common;
    Ref<ObjectInfo> Cloth;

    BOOST_DESCRIBE_CLASS(ClothPartInfo, (), (ColorType, Cloth), (), ())
};

/// How a garment looks in one colour: its own `Sprite`, or if `Masked` the white one under a layer of `Color`.
struct ColorScheme {
    DressColor ColorType = DressColor::Daisy;
    engine::Color Color;
    std::shared_ptr<engine::Sprite> Sprite;
    bool Masked = false;

    BOOST_DESCRIBE_CLASS(ColorScheme, (), (ColorType, Color, Sprite, Masked), (), ())
};

struct YorlaCloth {
    ClothType Type = ClothType::None;
    std::vector<ClothPartInfo> Parts;
    std::vector<ColorScheme> Colors;  ///< In a colour that isn't listed, the garment is shown as it is.

    BOOST_DESCRIBE_CLASS(YorlaCloth, (), (Type, Parts, Colors), (), ())
};

/// Puts garments on Yorla.
class DressConstructor : public Component {
public:
    void DressCloth(ClothType clothType, DressColor clothColor);

    Ref<ObjectInfo> Yorla;
    std::vector<YorlaCloth> YorlaClothes;

    BOOST_DESCRIBE_CLASS(DressConstructor, (Component), (Yorla, YorlaClothes), (), ())
};

}  // namespace game
