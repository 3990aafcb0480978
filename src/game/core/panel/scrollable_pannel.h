#pragma once

#include "engine/input/pointer.h"
#include "game/core/prelude.h"

namespace engine {
class GridLayoutGroup;
}

namespace game {

class PanelObject;

/// The column of a panel. One item is in the middle and drawn large; two arrows step to its neighbours.
class ScrollablePannel : public Component {
public:
    /// Sets the column up for `PanelObjects`, with the second in the middle.
    virtual void Init();
    void Update() override;

    /// Brings an item to the middle. For a lone item or an unknown one, nothing happens and nothing is called.
    void MoveScrollTo(int id, Action<> completeAction = {});
    void MoveScrollTo(Ref<PanelObject> item, Action<> completeAction = {});
    /// One step of an arrow; `up` is towards the first item.
    void ScrollGrid(bool up);
    /// A blocked column can't be touched.
    void SetBlock(bool block);
    /// Shows which arrows lead somewhere.
    void SetArrowsColor(bool top, bool bot);
    /// Enlarges that item and shrinks the others.
    void SetScale(int id);

    Ref<PanelObject> CurrentCenterObject;
    Ref<Node> PanelRect;
    Ref<GridLayoutGroup> LayoutGroup;
    Ref<Node> Grid;
    Ref<Node> Front;  ///< Holds an item that has been pulled out.
    std::vector<Ref<PanelObject>> PanelObjects;
    Ref<Button> ArrowUp;
    Ref<Button> ArrowDown;
    Ref<Image> BlockImage;
    Ref<Node> Drag;  ///< Moves, with the grid in it.
    float PanelBigScale = 1.4f;
    float PanelLittleScale = 0.85f;

private:
    struct ScrollPosition {
        int Id;
        float Position;  ///< The height of `Drag` that brings the item to the middle.
    };

    void ScrollUp() { ScrollGrid(true); }
    void ScrollDown() { ScrollGrid(false); }
    int Count() const { return static_cast<int>(PanelObjects.size()); }
    /// -1 if it isn't listed.
    int IndexOf(Ref<PanelObject> item) const;
    void SetCenter(int id);
    /// The panel follows the window's edge, but a tool that is at work on the stage must stay there.
    void KeepToolsOnStage();

    std::vector<ScrollPosition> _scrollPositions;
    Ref<Image> _arrowUpImage;
    Ref<Image> _arrowDownImage;
    Vec2 m_Mooring;  ///< Where the panel's parent was in the last frame.
    float _cellHeight = 0;
    int _itemsCount = 0;
    int _currentScroll = 0;
    bool _blockButtons = false;
    bool _inited = false;

    BOOST_DESCRIBE_CLASS(ScrollablePannel, (Component),
                         (CurrentCenterObject, PanelRect, LayoutGroup, Grid, Front, PanelObjects, ArrowUp, ArrowDown,
                          BlockImage, Drag, PanelBigScale, PanelLittleScale),
                         (), (_currentScroll))
};

/// Clears the idle hint while the child drags the column itself.
class ScrollDrag : public Component, public IDragHandler {
public:
    void OnDrag(const PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(ScrollDrag, (Component), (), (), ())
};

}  // namespace game
