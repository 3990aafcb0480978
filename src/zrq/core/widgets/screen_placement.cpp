/*
 * Fits nodes and the camera to the screen. Alignments pick a ruler for each axis from the chosen
 * area and place the node at an offset along it, in world units. The safe area comes in screen
 * pixels, and is turned into world positions for alignments but into fractions of the screen for
 * anchors. `SmartAspectRatio` adjusts the camera's size in `Awake`.
 */
#include "zrq/core/widgets/screen_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/system/screen.h"
#include "zrq/core/widgets/get_screen.h"

namespace zrq {

using namespace engine;

namespace {

/// Along one axis, a position is `Origin + offset * Unit`.
struct Ruler {
    float Origin;
    float Unit = 1;

    float PositionAt(float offset) const { return Origin + offset * Unit; }
    // The inverse of `PositionAt`. A unit of 0 has no inverse, and gives 0 to avoid the division.
    float OffsetOf(float position) const { return Unit == 0 ? 0 : (position - Origin) / Unit; }
};

Ruler RulerFor(hAlignment align, const Rect& area, Vec2 current) {
    // Indexed by the enum's value, so the order here must match that of `hAlignment`. The first
    // entry has a unit of 0 and leaves the node where it is. The last counts in half widths: in an
    // area from -8 to 8, an offset of 0.5 gives 4.
    const Ruler rulers[]{
        {current.x, 0}, {area.Min.x}, {area.Center().x}, {area.Max.x}, {area.Center().x, area.Width() / 2}};
    return rulers[static_cast<int>(align)];
}

Ruler RulerFor(vAlignment align, const Rect& area, Vec2 current) {
    const Ruler rulers[]{
        {current.y, 0}, {area.Max.y}, {area.Center().y}, {area.Min.y}, {area.Center().y, area.Height() / 2}};
    return rulers[static_cast<int>(align)];
}

Rect VisibleArea() {
    return GetScreen::FindCamera()->WorldRect();
}

}  // namespace

void AlignmentBase::Awake() {
    if (awakeApply) {
        Apply();
    }
}

void AlignmentBase::Start() {
    // `Awake` has done it otherwise.
    if (!awakeApply) {
        Apply();
    }
}

void AlignmentBase::PlaceIn(const Rect& area, hAlignment h, vAlignment v) {
    const Vec2 now = GetNode().Position();
    GetNode().SetPosition({RulerFor(h, area, now).PositionAt(xOffset), RulerFor(v, area, now).PositionAt(yOffset)});
}

void Alignment::Apply() {
    PlaceIn(VisibleArea(), relative ? hAlignment::centerRelative : hAlign,
            relative ? vAlignment::centerRelative : vAlign);
}

void Alignment::GetRelativePosition() {
    const Vec2 now = GetNode().Position();
    xOffset = RulerFor(std::exchange(hAlign, hAlignment::centerRelative), VisibleArea(), now).OffsetOf(now.x);
    yOffset = RulerFor(std::exchange(vAlign, vAlignment::centerRelative), VisibleArea(), now).OffsetOf(now.y);
}

void SafeAreaAlignment::Apply() {
    const Rect safe{SafeAreaContainer::MinSafeAreaWorld(), SafeAreaContainer::MaxSafeAreaWorld()};
    PlaceIn(relativeSafeArea ? safe : VisibleArea(), hAlign, vAlign);
}

Rect SafeAreaContainer::SafeArea() {
    return Screen::SafeArea();
}

Vec2 SafeAreaContainer::MinSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Min);
}

Vec2 SafeAreaContainer::MaxSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Max);
}

void SafeAreaContainer::Update() {
    const Rect area = SafeArea();
    // A screen without a size would mean a division by zero below. The area isn't stored in that
    // case, so a later frame tries again.
    if (area == lastSafeArea || Screen::Width() < 1 || Screen::Height() < 1) {
        return;
    }
    lastSafeArea = area;
    const Vec2 min = area.Min / Screen::Size();
    const Vec2 max = area.Max / Screen::Size();
    // On a screen 2000 wide, a safe area from 100 to 1900 gives anchors of 0.05 and 0.95. An
    // ignored axis spans the whole parent.
    GetNode().SetAnchors({ignoreX ? 0 : min.x, ignoreY ? 0 : min.y}, {ignoreX ? 1 : max.x, ignoreY ? 1 : max.y});
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    // A fraction of 0 returns `size` unchanged, and 1 keeps the visible width. With size 5, a
    // default aspect of 1.5 and an aspect of 2, a fraction of 1 gives 3.75, and 3.75 * 2 equals 5
    // * 1.5.
    return size * defaultAspect / (aspect + (1 - fraction) * (defaultAspect - aspect));
}

void SmartAspectRatio::Awake() {
    const Vec2 screen = Screen::Size();
    const Vec2 shape(defaultAspectX, defaultAspectY);
    const bool isLandscape = screen.y < screen.x;
    const float defaultAspect = isLandscape ? shape.x / shape.y : shape.y / shape.x;
    const float ratio = isLandscape ? screen.x / screen.y : screen.y / screen.x;
    if (std::abs(ratio - defaultAspect) < 1e-5f) {
        return;
    }
    const float hundredths = std::nearbyint(ratio * 100);
    // The first entry that isn't wider than the screen wins, so the list must run from wide to
    // narrow. Rounding the screen but flooring the entry lets equal shapes match: 16 by 9 is 178
    // against 177.
    const auto chosen =
        std::ranges::find_if(aspects, [=](const Aspect& a) { return std::floor(100.0 * a.x / a.y) <= hundredths; });
    if (chosen != aspects.end() && chosen->type != 0) {
        const auto camera = GetComponent<Camera>();
        camera->SetOrthographicSize(
            SizeForAspect(camera->OrthographicSize(), camera->Aspect(), chosen->type / 2, defaultAspect));
    }
    Destroy(this);
}

}  // namespace zrq
