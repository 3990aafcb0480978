/*
 * Lays out a column of items, glides it so that a chosen one is in the middle, and keeps track of
 * which item that is. Init computes one resting height per item, and MoveScrollTo moves Drag to
 * it, whether asked by an arrow or by an item being pulled out. Each frame Update compares the
 * items' own Distance values, so the middle item and the arrow colours also follow a column
 * dragged by hand. Init must run after PanelObjects is filled, and again when the list changes,
 * because the heights are stored per index.
 */
#include "game/core/panel/scrollable_pannel.h"

#include <algorithm>

#include "engine/timing/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_object.h"
#include "game/core/settings.h"

namespace game {

void ScrollablePannel::Init() {
    SetBlock(false);
    // Init may run again for a new set of items; the handlers are added once, or a click would
    // call them repeatedly. The images must be there before SetCenter colours them.
    if (!_inited) {
        ArrowUp->OnClick += {this, &ScrollablePannel::ScrollUp};
        ArrowDown->OnClick += {this, &ScrollablePannel::ScrollDown};
        _arrowUpImage = ArrowUp->GetComponent<Image>();
        _arrowDownImage = ArrowDown->GetComponent<Image>();
        m_Mooring = GetNode().Parent()->Position();
    }

    const Vec2 cell = LayoutGroup->CellSize;
    _cellHeight = cell.y;
    _itemsCount = Count();
    // Drag is two cells taller than the grid: 4 items of height 100 give a grid of 400 and a Drag
    // of 600.
    Drag->SetSizeDelta(cell * Vec2(1, _itemsCount + 2));
    Grid->SetSizeDelta(cell * Vec2(1, _itemsCount));
    Grid->SetAnchoredPosition({});
    LayoutGroup->Refresh();  // The middle item is told by where the cells are, from this frame on.

    const int start = _itemsCount == 1 ? 0 : 1;
    _scrollPositions.clear();
    for (int i = 0; i < _itemsCount; ++i) {
        // Heights are symmetric about 0. With cells of 100, three items get -100, 0 and 100, and
        // four get -150, -50, 50 and 150. Unlike Update, this loop needs every entry to be
        // non-null.
        _scrollPositions.push_back({i, _cellHeight * (static_cast<float>(2 * i - _itemsCount + 1) / 2)});
        PanelObjects[i]->GetNode().SetLocalScale(i == start ? PanelBigScale : PanelLittleScale);
        PanelObjects[i]->InitIndex = i;
        // The qualified call skips any override and just refreshes Distance, so the next search
        // for the nearest item has no stale values.
        PanelObjects[i]->PanelObject::Update();
    }
    SetCenter(start);
    _inited = true;
    MoveScrollTo(1);
}

void ScrollablePannel::Update() {
    if (!_inited) {
        return;
    }
    KeepToolsOnStage();
    int nearest = -1;
    for (int i = 0; i < Count(); ++i) {
        // Empty entries are skipped, and a tie goes to the earlier item: distances 3, 1, 1 choose
        // index 1.
        if (PanelObjects[i] && (nearest < 0 || PanelObjects[i]->Distance < PanelObjects[nearest]->Distance)) {
            nearest = i;
        }
    }
    if (nearest >= 0 && PanelObjects[nearest] != CurrentCenterObject) {
        SetCenter(nearest);
    }
}

void ScrollablePannel::KeepToolsOnStage() {
    const Vec2 mooring = GetNode().Parent()->Position();
    // The exchange stores the new place on every frame, so the shift covers one frame's movement.
    // If the parent goes from x 5 to 7, an item under Front is set back by 2.
    const Vec2 shift = mooring - std::exchange(m_Mooring, mooring);
    for (const auto& item : PanelObjects) {
        if (shift != Vec2() && item && item->GetNode().Parent() == Front) {
            item->GetNode().SetPosition(item->GetNode().Position() - shift);
        }
    }
}

void ScrollablePannel::SetCenter(int id) {
    CurrentCenterObject = id < Count() ? PanelObjects[id] : nullptr;
    SetArrowsColor(id > 0, id < Count() - 1);
}

int ScrollablePannel::IndexOf(Ref<PanelObject> item) const {
    const auto found = std::ranges::find(PanelObjects, item);
    return found == PanelObjects.end() ? -1 : static_cast<int>(found - PanelObjects.begin());
}

void ScrollablePannel::MoveScrollTo(int id, Action<> completeAction) {
    // PanelObjects can change after Init, so the index is checked against both the list and the
    // stored heights. IndexOf's -1 ends here too.
    if (Count() <= 1 || id < 0 || id >= std::min(Count(), _itemsCount)) {
        return;
    }
    SetCenter(id);
    SetScale(id);
    _currentScroll = id;
    Tween::MoveLocalY(Drag, _scrollPositions[id].Position, GlobalSettings::Current().ScrollPanelMoveSpeed)
        .OnComplete(std::move(completeAction));
}

void ScrollablePannel::MoveScrollTo(Ref<PanelObject> item, Action<> completeAction) {
    MoveScrollTo(IndexOf(item), std::move(completeAction));
}

void ScrollablePannel::SetScale(int id) {
    for (int i = 0; i < Count(); ++i) {
        if (PanelObjects[i]) {
            Tween::Scale(PanelObjects[i]->GetNode(), i == id ? PanelBigScale : PanelLittleScale,
                         GlobalSettings::Current().ScrollPanelMoveSpeed);
        }
    }
}

void ScrollablePannel::ScrollGrid(bool up) {
    TipsController::ResetTips();
    // Clicks are ignored for as long as a glide takes, so each step starts from a settled middle
    // item. A step past either end is dropped by MoveScrollTo.
    if (std::exchange(_blockButtons, true)) {
        return;
    }
    Tween::DelayedCall(GetNode(), GlobalSettings::Current().ScrollPanelMoveSpeed,
                       {this, [this] { _blockButtons = false; }});
    MoveScrollTo(IndexOf(CurrentCenterObject) + (up ? -1 : 1));
}

void ScrollablePannel::SetBlock(bool block) {
    BlockImage->SetTakesTouches(block);
    ArrowUp->SetEnabled(!block);
    ArrowDown->SetEnabled(!block);
}

void ScrollablePannel::SetArrowsColor(bool top, bool bot) {
    const Color inactive = GlobalSettings::Current().InactivaPanelButtonColor;
    _arrowUpImage->SetColor(top ? Color::White() : inactive);
    _arrowDownImage->SetColor(bot ? Color::White() : inactive);
}

void ScrollDrag::OnDrag(const PointerEvent&) {
    TipsController::ResetTips();
}

}  // namespace game
