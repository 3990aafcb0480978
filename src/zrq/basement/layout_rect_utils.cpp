/*
 * Recentres a pivot and shifts the anchored position by the distance the pivot moved.
 */
#include "zrq/basement/layout_rect_utils.h"

#include <functional>
#include <numeric>

namespace zrq {

using namespace engine;

void LayoutRectUtils::CenterPivot(Node& rt) {
    const Vec2 center(0.5f);
    // Must be computed before `SetPivot`, as it needs the old pivot. Pivot (0, 0), size (100, 40)
    // and scale (2, 1) give a shift of (100, 20).
    const Vec2 shift = MultiplyV2({center - rt.Pivot(), rt.SizeDelta(), rt.LocalScale()});
    rt.SetPivot(center);
    rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
}

Vec2 LayoutRectUtils::MultiplyV2(std::initializer_list<Vec2> items) {
    // Starts from 1, so an empty list gives (1, 1).
    return std::accumulate(items.begin(), items.end(), Vec2(1), std::multiplies());
}

}  // namespace zrq
