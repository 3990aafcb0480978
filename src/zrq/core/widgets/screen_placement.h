#pragma once

#include <optional>
#include <vector>

#include "zrq/prelude.h"

namespace zrq {

/// With `centerRelative` the offset is a fraction of the way from the centre to the edge; otherwise world units.
enum class vAlignment { none, top, center, bottom, centerRelative };
BOOST_DESCRIBE_ENUM(vAlignment, none, top, center, bottom, centerRelative)
enum class hAlignment { none, left, center, right, centerRelative };
BOOST_DESCRIBE_ENUM(hAlignment, none, left, center, right, centerRelative)

/// Places its node, once, at an edge or the centre of an area of the world.
class AlignmentBase : public Component {
public:
    void Awake() override;
    void Start() override;

    bool awakeApply = true;  ///< If not, it waits for `Start`.
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

protected:
    virtual void Apply() = 0;
    void PlaceIn(const engine::Rect& area, hAlignment h, vAlignment v);

    BOOST_DESCRIBE_CLASS(AlignmentBase, (Component), (awakeApply, vAlign, hAlign, xOffset, yOffset), (), ())
};

/// Aligns to what the camera sees.
class Alignment : public AlignmentBase {
public:
    /// An aid for laying scenes out: takes the offsets from where the node is now, then makes both alignments
    /// `centerRelative`.
    void GetRelativePosition();

    bool relative = false;  ///< Both alignments count as `centerRelative`.

private:
    void Apply() override;

    BOOST_DESCRIBE_CLASS(Alignment, (AlignmentBase), (relative), (), ())
};

/// Aligns to the part of the screen that no notch or rounded corner covers.
class SafeAreaAlignment : public AlignmentBase {
public:
    bool relativeSafeArea = true;  ///< If not, to the whole screen.

private:
    void Apply() override;

    BOOST_DESCRIBE_CLASS(SafeAreaAlignment, (AlignmentBase), (relativeSafeArea), (), ())
};

/// Keeps its node, in a parent as large as the screen, within the safe area.
class SafeAreaContainer : public Component {
public:
    /// In pixels.
    static engine::Rect SafeArea();
    static Vec2 MinSafeAreaWorld();
    static Vec2 MaxSafeAreaWorld();
    static Vec2 CenterSafeAreaWorld() { return (MinSafeAreaWorld() + MaxSafeAreaWorld()) * 0.5f; }
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

    void Awake() override { Update(); }
    void Update() override;

    bool ignoreX = false;
    bool ignoreY = false;

private:
    std::optional<engine::Rect> lastSafeArea;

    BOOST_DESCRIBE_CLASS(SafeAreaContainer, (Component), (ignoreX, ignoreY), (), ())
};

/// Sizes the camera on its node, once, for the shape of the screen. Switch that camera's own `fitsStage` off.
class SmartAspectRatio : public Component {
public:
    struct Aspect {
        int x = 1;
        int y = 1;
        float type = 0;  ///< 0 keeps the visible height, 2 the visible width, and 1 goes half way.

        BOOST_DESCRIBE_CLASS(Aspect, (), (x, y, type), (), ())
    };

    /// `fraction` is half of an aspect's `type`.
    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

    void Awake() override;

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// Widest first: the first that the screen is at least as wide as applies.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    BOOST_DESCRIBE_CLASS(SmartAspectRatio, (Component), (defaultAspectX, defaultAspectY, aspects), (), ())
};

}  // namespace zrq
