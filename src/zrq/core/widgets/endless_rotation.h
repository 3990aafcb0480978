#pragma once

#include <cmath>

#include "zrq/prelude.h"

namespace zrq {

/// Turns its node by the same angle in every frame, however long the frame is.
class EndlessRotation : public Component {
public:
    float speed() const { return current_speed; }
    void SetSpeed(float degreesPerFrame) { current_speed = degreesPerFrame; }

    void Update() override { GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + current_speed, 360.f)); }

private:
    float current_speed = 1;  ///< Counter-clockwise.

    BOOST_DESCRIBE_CLASS(EndlessRotation, (Component), (), (), (current_speed))
};

}  // namespace zrq
