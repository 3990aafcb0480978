#pragma once

#include "support/engine_test.h"

namespace support {

/// A test on a screen of the stage's size, so that a layout unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Settings.Platform.Device.ScreenSize = engine::StageSize; }

    /// Boots a scene with a main camera and a canvas called "Canvas" that has this YAML list of children.
    void BootCanvas(const std::string& children) {
        Boot(
            "children:\n- {name: Camera, tag: MainCamera, components: [Camera: {}]}\n"
            "- name: Canvas\n  components: [Canvas: {}]\n  children:" +
            children);
    }

    /// The screen point of a place on the stage.
    static engine::Vec2 At(float x, float y) { return engine::StageSize / 2.f + engine::Vec2(x, y); }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, engine::Vec2(x, y)) < 0.01f;
}

}  // namespace support
