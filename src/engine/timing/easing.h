#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

/// The shape of a movement in time. `Hold` stays at the start and jumps at the very end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Hold,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, OutElastic, Hold)

/// How far along the way a movement is at the fraction `t` of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

/// A smooth curve through points, written `[[0, 0], [0.3, 0.8], [1, 1]]`. It never swings beyond two neighbouring
/// points, and stays level before the first and after the last. Without points it is the straight line y = x.
struct AnimationCurve {
    std::vector<Vec2> Points;  ///< With rising x.

    float Evaluate(float x) const;
};

struct Data;
class Node;
template <class T>
struct Codec;

template <>
struct Codec<AnimationCurve> {
    static void Load(AnimationCurve& value, const Data& data, Node* owner);
    static void Dump(const AnimationCurve& value, std::string& json);
};

}  // namespace engine
