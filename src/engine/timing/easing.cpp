/*
 * Turns a fraction of time into a fraction of the way, by fixed formulas or by a curve through
 * given points. Evaluate finds the two points around x and blends between them, with Tangent
 * giving the slope at each. Load reports points that don't rise in x, since the search and the
 * division in Slope rely on that order.
 */
#include "engine/timing/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/codec.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Draws back by a tenth of the way before it sets off.
float Back(float t) {
    constexpr float pull = 1.7f;
    return t * t * ((pull + 1) * t - pull);
}

/// A fall, then two hops that each last half as long as the one before.
float Bounce(float t) {
    const float time = t * 2.5f;
    // A parabola that reaches 1 at half a hop to either side of the middle. The hops run from time
    // 1 to 2, down to 0.75, and from 2 to 2.5, down to 0.9375.
    const auto hop = [&](float middle, float half) { return 1 - half * half + (time - middle) * (time - middle); };
    return time < 1 ? hop(0, 1) : time < 2 ? hop(1.5f, 0.5f) : hop(2.25f, 0.25f);
}

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on both sides, which is what keeps the curve from overshooting.
float Tangent(const std::vector<Vec2>& points, std::size_t i) {
    const float before = i > 0 ? Slope(points[i - 1], points[i]) : Slope(points[0], points[1]);
    const float after = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : before;
    // Slopes 1 and 3 give 1.5. A peak, a dip or a level side gives 0, which also keeps the divisor
    // from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes both ends exact whatever the formulas round to, and gives Hold its jump, as the switch
    // returns 0 for it.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return 1 - Back(1 - t);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::OutElastic:
            return 1 - std::exp(-6 * t) * std::cos(5.5f * Pi * t);
        case Ease::Hold:
            break;
    }
    return 0;
}

float AnimationCurve::Evaluate(float x) const {
    if (Points.empty()) {
        return x;
    }
    const auto next = std::ranges::find_if(Points, [&](Vec2 point) { return point.x > x; });
    if (next == Points.begin() || next == Points.end()) {
        return next == Points.begin() ? Points.front().y : Points.back().y;
    }
    const auto i = static_cast<std::size_t>(next - Points.begin());
    const Vec2 from = Points[i - 1];
    const float width = next->x - from.x;
    const float t = (x - from.x) / width;
    // Fits the S-curve to the slopes at both points and adds nothing at the points themselves.
    // Between (0, 0) and (1, 1) at x = 0.25 the S-curve gives 0.15625 and the bend 0.5 * 0.25 *
    // 0.75 = 0.09375, together 0.25, so two points make a straight line.
    const float bend = Tangent(Points, i - 1) * (1 - t) - Tangent(Points, i) * t;
    return Lerp(from.y, next->y, t * t * (3 - 2 * t)) + bend * width * t * (1 - t);
}

void Codec<AnimationCurve>::Load(AnimationCurve& value, const Data& data, Node*) {
    value.Points = Read<std::vector<Vec2>>(data);
    if (std::ranges::adjacent_find(value.Points, std::greater_equal(), [](Vec2 point) { return point.x; }) !=
        value.Points.end()) {
        data.Fail("expected points [x, y] with rising x");
    }
}

void Codec<AnimationCurve>::Dump(const AnimationCurve& value, std::string& json) {
    Codec<std::vector<Vec2>>::Dump(value.Points, json);
}

}  // namespace engine
