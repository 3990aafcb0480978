/*
 * Gives each blended image a material of its own look, built at most once per key and then reused
 * from a cache held in the run's state. A mask's key is looked up first; the material found or
 * copied then gets the colour, the mask texture with its rectangles and one blend keyword, and
 * goes to the image last.
 */
#include "game/core/effects/blend.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/system/run_state.h"
#include "engine/ui/image.h"

namespace game {
namespace {

struct MaterialInfo {
    std::string Id;
    std::shared_ptr<engine::Material> Material;
};

struct BlendMaterials {
    std::vector<MaterialInfo> _cacheMaterials;
};

std::shared_ptr<Material> CachedMaterial(const BlendMask& mask) {
    const auto& current = mask.BlendImage->GetMaterial();
    // Read before `BlendImage` swaps the image's material, so the key names the material it had
    // until then; an image with none adds nothing for it.
    const std::string id =
        mask.GetName() + (current ? current->GetName() : "") + mask.BlendImage->GetColor().ToString();
    auto& cache = RunState<BlendMaterials>()._cacheMaterials;
    if (const auto cached = std::ranges::find(cache, id, &MaterialInfo::Id); cached != cache.end()) {
        return cached->Material;
    }
    // A copy, so that what `BlendImage` writes does not reach the material that other images may
    // share.
    cache.push_back({id, std::make_shared<Material>(current ? *current : Material(Shader::Blend))});
    return cache.back().Material;
}

}  // namespace

void BlendUtil::BlendImage(const BlendMask& mask) {
    const auto material = CachedMaterial(mask);
    material->SetColor("_Color", mask.BlendColor);
    material->EnableKeyword("USE_MASK_ON");
    material->DisableKeyword("USE_MASK_OFF");
    if (const auto& picture = mask.BlendImage->GetSprite()) {
        // Both have had their margins trimmed, so the shader is told how they line up.
        const Sprite& shape = mask.Mask ? *mask.Mask : *picture;
        material->SetTexture("_MaskTex", shape.GetTexture());
        material->SetVector("_MaskRect", shape.Uv());
        material->SetVector("_Rect", shape.KeptIn(picture->OuterUv()));
    }
    // A reused material still carries the mode set last time, so each mode is switched off before
    // one is switched on: `Multiply` leaves just "BmMultiply".
    for (const auto& mode : EnumMembers<BlendMode>) {
        material->DisableKeyword("Bm" + std::string(mode.Name));
    }
    material->EnableKeyword("Bm" + EnumName(mask.BlendMode));
    mask.BlendImage->SetMaterial(material);
}

}  // namespace game
