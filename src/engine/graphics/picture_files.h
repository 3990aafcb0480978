#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// The sprite "<group>/<id>" of the built art, or null. Its file is not read until it is drawn.
std::shared_ptr<Asset> LoadBuiltSprite(const std::string& path);

}  // namespace engine
