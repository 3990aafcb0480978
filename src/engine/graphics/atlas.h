#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// The sprite "<atlas>/<id>" of the built art, or null. Its page lives as long as any of its sprites.
std::shared_ptr<Asset> LoadAtlasSprite(const std::string& path);

}  // namespace engine
