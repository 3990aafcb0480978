#pragma once

#include "engine/input/pointer.h"
#include "game/core/prelude.h"

namespace engine {

class GridLayoutGroup;
class ScrollRect;

}  // namespace engine

namespace game {

class HorizontalScroll;

/// A carousel's tile. It grows near the centre, and a tap brings it there.
class ScrollObject : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    int Id = 0;  ///< Its index in the carousel.
    Ref<Node> LayoutRect;
    Ref<game::HorizontalScroll> HorizontalScroll;
    std::string FocusSoundId;  ///< Played as it glides to the centre; may be empty.
    std::string TipSoundId;
    float Distance = 0;  ///< From the centre, in world units.
    bool IgnoreScale = false;

    BOOST_DESCRIBE_CLASS(ScrollObject, (Component),
                         (Id, LayoutRect, HorizontalScroll, FocusSoundId, TipSoundId, Distance, IgnoreScale), (), ())
};

/// A row of at least two tiles. The scroll view on the same node drags it; once it has come to rest, this snaps the
/// nearest tile to the centre.
///
/// One step of the row is `GridWidthIncrease` longer than the layout's pitch, so scale the row by the ratio of the two.
class HorizontalScroll : public Component, public IBeginDragHandler {
public:
    static constexpr float GridWidthIncrease = 200;
    static constexpr float CheckMovePeriod = 0.5f;
    /// A row that moved less than this between two checks is at rest.
    static constexpr float PositionDifferenceGate = 10;

    void OnBeginDrag(const PointerEvent& event) override;
    void Start() override;
    void Update() override;

    /// Makes the tile the centre. The row glides there, unless it began to glide within the last second.
    virtual void ScrollTo(Ref<ScrollObject> tile);
    /// Numbers the tiles, works out where the row stops for each, and rewinds it.
    void ResetItems();
    /// The first of the tiles nearest to the centre.
    Ref<ScrollObject> CheckCloser() const;

    std::vector<float> GridXPosition;
    bool FirstClick = false;  ///< The tiles keep their scale until the first `ScrollTo`.
    Ref<Node> Grid;           ///< Owns the glide.
    float ScrollSpeed = 0;    ///< Seconds for one glide.
    Ref<Node> Center;
    std::vector<Ref<ScrollObject>> ScrollObjects;
    bool FocusOnBorder = false;  ///< The outermost tiles stop beside the centre, so that no gap shows.
    Ref<engine::GridLayoutGroup> GridLayoutGroup;
    Ref<Node> DragRect;
    Ref<engine::ScrollRect> ScrollRect;  ///< May be empty.

protected:
    Ref<ScrollObject> CenterObject;

private:
    float Pitch() const;
    void SnapIfAtRest();
    Routine HoldScrollView();
    Routine BlockGlides();

    bool _gridMoving = false;
    float _checkMoveTimer = 0;
    float _cellSize = 0;
    float _gridPrevPositionX = 0;
    bool _block = false;

    BOOST_DESCRIBE_CLASS(HorizontalScroll, (Component),
                         (GridXPosition, FirstClick, Grid, ScrollSpeed, Center, ScrollObjects, FocusOnBorder,
                          GridLayoutGroup, DragRect, ScrollRect),
                         (CenterObject), (_gridMoving, _block))
};

/// A carousel that keeps the idle hint on a tile in view.
class TippedScroll : public HorizontalScroll {
public:
    void Start() override;
    void ScrollTo(Ref<ScrollObject> tile) override;
    /// Points the hint at the centre tile or one of its neighbours.
    void SetTipObject();

    BOOST_DESCRIBE_CLASS(TippedScroll, (HorizontalScroll), (), (), ())
};

}  // namespace game
