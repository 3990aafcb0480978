#pragma once

#include "engine/scene/node.h"

namespace engine {

/// What lies below its node shows, and is touched, only within the upright rectangle around the node.
class RectMask : public Component {
    BOOST_DESCRIBE_CLASS(RectMask, (Component), (), (), ())
};

/// A rectangle mask that also cuts to the shape of the graphic on its node.
class Mask : public RectMask {
public:
    bool ShowGraphic = true;

    BOOST_DESCRIBE_CLASS(Mask, (RectMask), (ShowGraphic), (), ())
};

}  // namespace engine
