/*
 * Lets the child drag found leaves out of the panel, and fades the album in and out. A BookLeaf
 * notes its scale and angle when it becomes Active and its position when a drag begins, hangs
 * under the yard's front node while it is held, and flies back if it is let go while still
 * Dragged. Whether it has hit its place is decided by BookController, to which it passes its
 * collisions.
 */
#include "game/scenes/yard/book.h"

#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/constants.h"
#include "game/scenes/yard/book_controller.h"
#include "game/scenes/yard/yard_controller.h"

namespace game {

void LeafPlace::ActivateLeaf() {
    Shade->SetEnabled(false);
    Leaf->SetEnabled(true);
}

void BookLeaf::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    if (status != ObjectStatus::Active) {
        return;
    }
    StartScale = GetNode().LocalScale();
    _startRotation = GetNode().LocalRotation();
    DrugImage->SetTakesTouches(true);
    // Reserved once and kept. Asking again after each miss would use up another place with the
    // same Id.
    if (!ObjectPlace) {
        ObjectPlace = YardController::Get<BookController>()->GetLeafPlace(this);
    }
}

void BookLeaf::OnBeginDrag(const PointerEvent& event) {
    if (Status == ObjectStatus::Active) {
        // Read before the leaf changes its parent, as this is where OnEndDrag sends it back to.
        StartPosition = GetNode().Position();
        GetNode().SetLocalRotation(0);
        GetNode().SetLocalScale(1);
        ChangeStatus(ObjectStatus::Dragged);
        GetNode().SetParent(YardController::Instance()->FrontRect, false);
    }
    RoomObject::OnBeginDrag(event);
}

void BookLeaf::OnDrag(const PointerEvent& event) {
    RoomObject::OnDrag(event);
    if (Status == ObjectStatus::Active) {
        OnBeginDrag(event);  // The finger came down on it while it was still flying home.
    }
    if (Status == ObjectStatus::Dragged) {
        Move(event);
    }
}

void BookLeaf::OnEndDrag(const PointerEvent& event) {
    RoomObject::OnEndDrag(event);
    if (Status != ObjectStatus::Dragged) {
        return;
    }
    // Both before the landing, which takes them as its size and angle at rest.
    GetNode().SetLocalScale(StartScale);
    GetNode().SetLocalRotation(_startRotation);
    // On landing the leaf goes back into its panel item, which it left for FrontRect when the drag
    // began.
    MoveToward(ObjectStatus::Active, StartPosition, false, {this, [this] { SetZone(LeafPlace->LeafRect, false); }});
}

void BookLeaf::OnTriggerEnter(Collider& other) {
    if (Status == ObjectStatus::Dragged) {
        YardController::Get<BookController>()->CheckCollision(other, Id, this);
    }
}

void Book::SetBook(bool show, Action<> completeAction) {
    if (show) {
        GetNode().SetActive(true);
        for (const auto& image : GetNode().GetComponentsInChildren<Image>(true)) {
            image->SetAlpha(0);
        }
    } else {
        // The places are kept outside BookRect while the album is open; they join it now so that
        // they fade out with it.
        BookLeavesPlace->SetParent(BookRect, false);
    }
    // Only places still empty are in the list. When the controller closes a full album there are
    // none, and this does nothing.
    for (const LeafPlace& place : LeafPlaces) {
        place.ShadeGo->SetActive(true);
        Tween::Fade(place.ShadeRtr, Constants::ShadowFadeValue, Constants::CommonActionTime);
    }
    // Holds copies of show and the action, because SetBook has returned by the time the fade ends.
    const auto faded = [=, this] {
        if (!show) {
            Destroy(GetNode());
        }
        completeAction();
    };
    Tween::Fade(BookRect, show ? 1 : 0, Constants::CommonActionTime).OnComplete({this, faded});
}

void Book::RemoveLast() {
    if (!LeafPlaces.empty()) {
        // Hidden before the pop, which drops the entry that refers to it.
        LeafPlaces.back().ShadeGo->SetActive(false);
        LeafPlaces.pop_back();
    }
}

}  // namespace game
