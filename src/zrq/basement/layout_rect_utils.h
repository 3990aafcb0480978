#pragma once

#include <initializer_list>

#include "zrq/prelude.h"

namespace zrq {

class LayoutRectUtils {
public:
    /// Moves the pivot to the middle and leaves the rectangle where it is.
    static void CenterPivot(Node& rt);
    /// The component-wise product.
    static Vec2 MultiplyV2(std::initializer_list<Vec2> items);
};

}  // namespace zrq
