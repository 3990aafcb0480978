/*
 * Dresses Yorla by switching a garment's layers and giving them the look of one colour.
 * `DressCloth` finds the garment by type and starts `PutOn`, which shows and tints the parts and
 * may run on until the end of the frame. Parts and colours are looked up by type, and the first
 * match counts.
 */
#include "game/scenes/laundry/dress_constructor.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/graphics/material.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"

namespace game {
namespace {

using ColoringType = ClothPartInfo::ColoringType;

Ref<ObjectInfo> PartOf(const YorlaCloth& cloth, ColoringType type) {
    const auto part = std::ranges::find(cloth.Parts, type, &ClothPartInfo::ColorType);
    return part == cloth.Parts.end() ? nullptr : part->Cloth;
}

const ColorScheme* SchemeOf(const YorlaCloth& cloth, DressColor color) {
    const auto scheme = std::ranges::find(cloth.Colors, color, &ColorScheme::ColorType);
    return scheme == cloth.Colors.end() ? nullptr : &*scheme;
}

void Show(Ref<ObjectInfo> part, bool show) {
    if (part) {
        part->GetNode().SetActive(show);
    }
}

// The garment is taken by value, so the copy lives in the routine and `scheme` stays valid across
// the wait. A masked `Daisy`, for example, shows the blend, tints it and puts the `White` sprite
// on the common part; an unmasked one hides the blend and uses its own sprite.
Routine PutOn(YorlaCloth cloth, DressColor color) {
    const auto common = PartOf(cloth, ColoringType::Common);
    const auto blend = PartOf(cloth, ColoringType::Blend);
    Show(common, true);
    Show(PartOf(cloth, ColoringType::Naked), false);
    const ColorScheme* scheme = SchemeOf(cloth, color);
    if (!scheme) {
        co_return;
    }
    Show(blend, scheme->Masked);
    if (scheme->Masked && blend) {
        co_await EndOfFrame();  // A layer may make its material as it first appears.
        blend->Image->GetMaterial()->SetColor("_Color", scheme->Color);
    }
    // Null if no white scheme is listed; the garment then keeps its sprite.
    const ColorScheme* picture = scheme->Masked ? SchemeOf(cloth, DressColor::White) : scheme;
    if (common && picture) {
        common->Image->SetSprite(picture->Sprite);
    }
}

}  // namespace

void DressConstructor::DressCloth(ClothType clothType, DressColor clothColor) {
    const auto cloth = std::ranges::find(YorlaClothes, clothType, &YorlaCloth::Type);
    if (cloth == YorlaClothes.end()) {
        Log::Error("Cant find cloth of type - " + EnumName(clothType), this);
        return;
    }
    StartRoutine(PutOn(*cloth, clothColor));
}

}  // namespace game
