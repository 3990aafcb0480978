#pragma once

#include "engine/graphics/camera.h"
#include "zrq/prelude.h"

namespace zrq {

/// The part of the world in view. Whatever takes no camera uses the one that `FindCamera` finds, and throws without.
class GetScreen {
public:
    /// The main camera, else the first named "Main Camera", else the first of all.
    static Ref<engine::Camera> FindCamera();

    static Vec2 MinWorld(const engine::Camera& camera) { return camera.WorldRect().Min; }
    static Vec2 MaxWorld(const engine::Camera& camera) { return camera.WorldRect().Max; }

    static float left() { return MinWorld(*FindCamera()).x; }
    static float right() { return MaxWorld(*FindCamera()).x; }
    static float bottom() { return MinWorld(*FindCamera()).y; }
    static float top() { return MaxWorld(*FindCamera()).y; }
    static float width() { return right() - left(); }
    static float height() { return top() - bottom(); }

    static Vec2 ScreenToWorldPoint(Vec2 point) { return FindCamera()->ScreenToWorldPoint(point); }
    static Vec2 WorldToScreenPoint(Vec2 point) { return FindCamera()->WorldToScreenPoint(point); }
};

}  // namespace zrq
