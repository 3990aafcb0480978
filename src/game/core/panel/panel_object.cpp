/*
 * Turns a drag on a panel item into either scrolling of its column or carrying the item out over
 * the stage, and then sends it home. Update measures the Distance by which ScrollablePannel picks
 * its middle item, while the drag uses that column's Drag, Front and block. A drag runs through
 * OnBeginDrag, OnDrag and OnEndDrag, with its state cleared at both ends so that none of it
 * reaches the next one. Without a Pannel the item can still be dragged, but it scrolls nothing.
 */
#include "game/core/panel/panel_object.h"

#include "engine/ui/button.h"
#include "game/core/analytics.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/roles.h"
#include "game/core/sound/sound_constants.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/yorla.h"

namespace game {
namespace {

void ReactToMiss() {
    if (SoundManager::HaveInstance()) {
        SoundManager::PlaySound(SoundConstants::MechanicsNotCompletedConst);
    }
    if (YorlAnimationController::HaveInstance()) {
        YorlAnimationController::Instance().PlayYorlaAnimation(YorlAnimationController::AnimationType::Sad);
    }
}

}  // namespace

void PanelObject::SetPanel(Ref<ScrollablePannel> column, Ref<Node> cell) {
    Pannel = column;
    ScrollPlace = cell;
    Init();
}

void PanelObject::Init() {
    // Without the suffix, find gives npos and substr keeps the whole name; "Pear(Clone)" becomes
    // "Pear".
    Name = GetName().substr(0, GetName().find(CloneString));
    _dragEvents = GetComponent<DragEvents>();
    _button = GetComponent<Button>();
    InitObjectRects();
}

void PanelObject::Update() {
    if (Pannel) {
        Distance = glm::distance(GetNode().Position(), Pannel->GetNode().Position());
    }
}

void PanelObject::OnBeginDrag(const PointerEvent& event) {
    Unattached = false;
    _previousPosition = 0;
    TipsController::ResetTips();
    if (Status == ObjectStatus::Active) {
        RoomObject::OnBeginDrag(event);
    }
}

void PanelObject::OnDrag(const PointerEvent& event) {
    TipsController::ResetTips();
    if (FlyBlocker) {
        return;
    }
    // This reads the height left by the previous event, so the column trails the finger by one:
    // heights 2.0 and then 2.3 shift it by 0.3.
    if (IsInColumn()) {
        ScrollColumn();
    }
    WorldMove(event);
    // Asked after the move: the column's mask would hide an item that a quick finger has taken far in one event.
    if (IsInColumn()) {
        _distanceTranslated = std::abs(Pannel->Drag->Position().x - ObjectRect->Position().x);
        // With the column at x 2, an item at 2.4 stays in and one at 2.6 comes out. Unattach
        // changes the parent, so the move is repeated for the new one.
        if (_distanceTranslated > PanelObjectUnattachDistance) {
            Unattach();
            WorldMove(event);
        }
    }
}

void PanelObject::ScrollColumn() {
    const float height = ObjectRect->Position().y;
    if (_previousPosition != 0) {
        Pannel->Drag->SetPosition(Pannel->Drag->Position() + Vec2(0, height - _previousPosition));
    }
    _previousPosition = height;
}

void PanelObject::Unattach() {
    // After a miss, SettleInCell lifts this block once the item is back.
    Pannel->SetBlock(true);
    Unattached = true;
    ObjectRect->SetParent(Pannel->Front, false);
    Pannel->MoveScrollTo(this);
    AnalyticsManager::LogNewEvent(AnalyticConstants::CommonCategory, Name, "");
}

void PanelObject::OnEndDrag(const PointerEvent&) {
    if (Status != ObjectStatus::Dragged && Status != ObjectStatus::Active) {
        return;
    }
    // Must precede the resets, because CheckDragEnd chooses the way home by Unattached.
    CheckDragEnd(false);
    Unattached = false;
    _distanceTranslated = 0;
    _previousPosition = 0;
    DrugBegun = false;
}

void PanelObject::CheckDragEnd(bool toFinish) {
    TipsController::ResetTips();
    if (Status != ObjectStatus::Dragged) {
        return;
    }
    if (!toFinish) {
        ReactToMiss();
    }
    if (Unattached && Pannel) {
        MoveToward(ObjectStatus::Active, Pannel->PanelRect->Position(), false, {this, &PanelObject::SettleInCell},
                   ScrollPlace);
    } else {
        MoveToward(ObjectStatus::Active, {}, true);
    }
}

void PanelObject::SettleInCell() {
    ObjectRect->SetAnchoredPosition({});
    Pannel->SetBlock(false);
}

void PanelObject::Finished() {
    // With a keeper present the panel isn't returned: a dragged item goes back as Active, without
    // the miss reaction, instead of ending as Completed.
    if (FindRole<IPanelKeeper>()) {
        CheckDragEnd(true);
        return;
    }
    ChangeStatus(ObjectStatus::Flying);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    MoveToward(ObjectStatus::Completed, {}, true, [] { PanelController::ReturnPanel(); });
}

}  // namespace game
