/*
 * Makes cameras, materials and render textures known to the registry, and has sprites loaded
 * through LoadBuiltSprite.
 */
#include "engine/assets/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/picture_files.h"
#include "engine/graphics/sprite.h"

namespace engine {

void RegisterGraphics(Registry& registry) {
    registry.Add<Camera, Material, RenderTexture>();
    registry.AddLoader<Sprite>(LoadBuiltSprite);
}

}  // namespace engine
