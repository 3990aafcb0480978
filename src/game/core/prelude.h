#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace engine {

class Animation;
class Button;
class Collider;
class Image;
class Sprite;
struct PointerEvent;

}  // namespace engine

namespace game {

// The game is written in the engine's terms throughout.
using namespace engine;
// Named outright, so that they win over the test library's namesakes.
using engine::Action;
using engine::Ref;

}  // namespace game
