/*
 * Drives a row of tiles that is dragged freely and then settles with one tile at the centre. The
 * tiles measure their distance to the centre and pass taps on, while the row keeps a table of
 * stops, indexed by tile `Id`, that tells a glide where to end. `ResetItems` must fill that table
 * before a scroll can move the row. A drag ends in the same `ScrollTo` as a tap.
 */
#include "game/shell/carousel.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/settings.h"
#include "game/core/sound/sound_manager.h"

namespace game {
namespace {

constexpr float ScrollViewHoldSeconds = 0.35f;

}  // namespace

void ScrollObject::OnPointerClick(const PointerEvent&) {
    HorizontalScroll->ScrollTo(this);
}

void ScrollObject::Update() {
    // Measured even when scaling is off, because `CheckCloser` compares these distances.
    Distance = glm::distance(GetNode().Position(), HorizontalScroll->Center->Position());
    if (!IgnoreScale && HorizontalScroll->FirstClick) {
        const GlobalSettings& settings = GlobalSettings::Current();
        // Falls from 1 at the centre to 0 at `ZoomDistance` and beyond. At half that distance it
        // is 0.5, which gives a scale midway between the two settings.
        const float nearness = Distance < settings.ZoomDistance ? 1 - Distance / settings.ZoomDistance : 0;
        GetNode().SetLocalScale(Lerp(settings.ScrollZoomLitle, settings.ScrollZoomBig, nearness));
    }
}

void HorizontalScroll::OnBeginDrag(const PointerEvent&) {
    TipsController::ResetTips();
    _gridMoving = true;
}

void HorizontalScroll::Start() {
    _cellSize = Pitch() + GridWidthIncrease;
    if (ScrollRect) {
        StartRoutine(HoldScrollView());
    }
    ResetItems();
    CenterObject = ScrollObjects.at(1);
}

void HorizontalScroll::Update() {
    if (!_gridMoving) {
        return;
    }
    if (_checkMoveTimer > CheckMovePeriod) {
        SnapIfAtRest();
        _checkMoveTimer = 0;
    }
    _checkMoveTimer += Time::Delta();
}

void HorizontalScroll::ScrollTo(Ref<ScrollObject> tile) {
    CenterObject = tile;
    FirstClick = true;
    // A blocked or early call has still changed `CenterObject` and started the scaling; it drops
    // the sound and the glide.
    if (_block || GridXPosition.empty()) {
        return;
    }
    if (!tile->FocusSoundId.empty()) {
        SoundManager::PlaySound(tile->FocusSoundId);
    }
    StartRoutine(BlockGlides());
    const float stop = GridXPosition.at(static_cast<std::size_t>(tile->Id));
    const auto place = [row = DragRect](float x) { row->SetAnchoredPosition({x, 0}); };
    Tween::Value(Grid, DragRect->AnchoredPosition().x, stop, ScrollSpeed, place);
}

void HorizontalScroll::ResetItems() {
    const int count = static_cast<int>(ScrollObjects.size());
    GridXPosition.clear();
    float travel = 0;
    int index = 0;
    for (const auto& tile : ScrollObjects) {
        // With five tiles and a step of 500 the stops are 0, -500, -1000, -1500 and -2000. With
        // `FocusOnBorder` they are 0, 0, -500, -1000 and -1000, so each outermost tile shares its
        // neighbour's stop.
        if (FocusOnBorder ? index > 1 && index != count - 1 : index > 0) {
            travel += _cellSize;
        }
        GridXPosition.push_back(-travel);
        tile->Id = index++;
    }
    DragRect->SetSizeDelta({Pitch() * static_cast<float>(count) + GridWidthIncrease, DragRect->SizeDelta().y});
    DragRect->SetAnchoredPosition({});
}

Ref<ScrollObject> HorizontalScroll::CheckCloser() const {
    return std::ranges::min(ScrollObjects, {}, [](const Ref<ScrollObject>& tile) { return tile->Distance; });
}

float HorizontalScroll::Pitch() const {
    return GridLayoutGroup->CellSize.x + GridLayoutGroup->Spacing.x;
}

void HorizontalScroll::SnapIfAtRest() {
    const float x = DragRect->LocalPosition().x;
    // `std::exchange` stores the new position and hands back the one from the previous check. From
    // -120 to -126 is a move of 6, below the gate of 10, so the row snaps; from -120 to -140 it
    // waits for another check.
    if (std::abs(x - std::exchange(_gridPrevPositionX, x)) < PositionDifferenceGate) {
        ScrollTo(CheckCloser());
        _gridMoving = false;
    }
}

Routine HorizontalScroll::HoldScrollView() {
    ScrollRect->SetEnabled(false);
    co_await Seconds(ScrollViewHoldSeconds);
    ScrollRect->SetEnabled(true);
}

Routine HorizontalScroll::BlockGlides() {
    _block = true;
    co_await Seconds(Constants::CommonActionTime);
    _block = false;
}

void TippedScroll::Start() {
    // The base start comes first, because it numbers the tiles and sets `CenterObject`, which the
    // hint reads.
    HorizontalScroll::Start();
    SetTipObject();
}

void TippedScroll::ScrollTo(Ref<ScrollObject> tile) {
    HorizontalScroll::ScrollTo(tile);
    SetTipObject();
}

void TippedScroll::SetTipObject() {
    // The clamps keep the draw inside the row, and `end` is exclusive. With five tiles, a centre
    // of 0 draws from 0 and 1, a centre of 2 from 1 to 3, and a centre of 4 from 3 and 4.
    const int first = std::max(CenterObject->Id - 1, 0);
    const int end = std::min(CenterObject->Id + 2, static_cast<int>(ScrollObjects.size()));
    const auto& tile = ScrollObjects.at(static_cast<std::size_t>(Random::Range(first, end)));
    TipsController::ChangeMechanics(tile->LayoutRect, tile->TipSoundId);
}

}  // namespace game
