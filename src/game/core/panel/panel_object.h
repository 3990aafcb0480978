#pragma once

#include "game/core/item_info.h"
#include "game/core/objects/room_object.h"

namespace game {

class ScrollablePannel;

/// An item of a panel. Dragged up or down it scrolls the column; pulled sideways it comes out and follows the finger.
/// A subclass decides what a good drop is and makes it fly; let go before that, it goes back to its cell.
class PanelObject : public RoomObject {
public:
    static constexpr float PanelObjectUnattachDistance = 0.5f;  ///< World units.
    static constexpr std::string_view CloneString = "(Clone)";

    void Update() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    /// An item's stage gives the reward itself.
    void SetSuccessEventCallback() override {}

    /// Runs once the item is in its cell.
    virtual void Init();
    /// The stage is done with the panel: the item flies home, and the panel leaves.
    virtual void Finished();

    /// Sends a dragged item home; unless `toFinish`, as a miss.
    void CheckDragEnd(bool toFinish);
    void SetPanel(Ref<ScrollablePannel> column, Ref<Node> cell);

    int InitIndex = 0;
    Ref<Node> ScrollPlace;         ///< Its cell.
    Ref<ScrollablePannel> Pannel;  ///< Empty for a tool that has outlived its panel.
    std::string Name;
    float Distance = 0;       ///< From the middle of the column, in world units.
    bool Unattached = false;  ///< It has left the column in this drag.
    std::shared_ptr<game::InAppItemInfo> InAppItemInfo;

protected:
    Ref<DragEvents> _dragEvents;
    Ref<Button> _button;

private:
    bool IsInColumn() const { return Pannel && DrugBegun && !Unattached; }
    void ScrollColumn();
    void Unattach();
    void SettleInCell();

    float _distanceTranslated = 0;
    float _previousPosition = 0;  ///< Its height at the last drag event; 0 before the first.

    BOOST_DESCRIBE_CLASS(PanelObject, (RoomObject), (InitIndex, ScrollPlace, Pannel, Name, Unattached, InAppItemInfo),
                         (), ())
};

}  // namespace game
