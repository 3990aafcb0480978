#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// Where content lies in a rectangle that it doesn't fill, row by row.
enum class LayoutAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
BOOST_DESCRIBE_ENUM(LayoutAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)

}  // namespace engine
