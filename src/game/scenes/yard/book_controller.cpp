/*
 * Leads the child through two phases that share one panel: finding leaves in the yard, then
 * mounting them in the album. In the first, _findLeafList shrinks with each picked leaf until
 * CheckFindComplete finds it empty and opens the album. The items gathered in _leafPlaces then
 * wake their book leaves, which reserve places, and CheckCollision removes each filled place from
 * the book. When none is left the album closes and the yard's controller is completed.
 * RemoveLeaves has to come before the stage starts, since the start copies LeafIds.
 */
#include "game/scenes/yard/book_controller.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/place.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/yard/book.h"
#include "game/scenes/yard/leaf.h"
#include "game/scenes/yard/yard_controller.h"

namespace game {
namespace {

// Passes over null entries, and returns null if no leaf has the id.
Ref<Leaf> FirstWithId(const std::vector<Ref<Leaf>>& leaves, int id) {
    const auto found = std::ranges::find_if(leaves, [id](const auto& leaf) { return leaf && leaf->Id == id; });
    return found == leaves.end() ? nullptr : *found;
}

void LetChildPick() {
    YardController::Instance()->SetBlocker(false);
}

}  // namespace

void BookController::ChangeStatus(ObjectStatus status) {
    if (status != ObjectStatus::Active) {
        return;
    }
    _findLeafList = LeafIds;
    // If the album wants 1, 2 and 3 but the yard has only 1 and 3, the list becomes 1 and 3.
    std::erase_if(_findLeafList, [this](int id) { return !FirstWithId(YardLeaves, id); });
    if (!_findLeafList.empty()) {
        BookPanel = PanelController::ActivatePanel(PanelType::BookPanel, &LetChildPick);
        if (!BookPanel) {
            Log::Error("Current panel is not BookPanel.", this);
        }
    }
    // Reached with nothing to find as well as with no panel. Either way the stage completes at
    // once, so that the game isn't held up by it.
    if (!BookPanel) {
        _findLeafList.clear();
        YardController::Instance()->CompleteController();
        return;
    }
    DropUnwantedPlaces();
    ActiveLeavesToFront();
    HelpFirst();
}

void BookController::DropUnwantedPlaces() {
    // Nothing has been picked yet, so "completed" here means an id that didn't get into
    // _findLeafList.
    std::erase_if(Book->LeafPlaces, [this](const auto& place) { return IsLeafCompleted(place.Id); });
    // Goes over a copy, because RemoveItem erases from PanelObjects and would upset a loop over
    // the list itself.
    for (const auto items = BookPanel->PanelObjects; const auto& item : items) {
        if (IsLeafCompleted(item->Id)) {
            RemoveItem(item.As<LeafPlace>());
        }
    }
}

void BookController::RemoveItem(Ref<LeafPlace> item) {
    std::erase(BookPanel->PanelObjects, item);
    DestroyImmediate(item->ScrollPlace);
    // Comes last, when the item is out of the list and its slot is destroyed.
    BookPanel->Init();
}

bool BookController::IsLeafCompleted(int leafId) const {
    // An id listed twice is completed only after two picks: from 4, 4 the first leaves one 4
    // behind.
    return std::ranges::find(_findLeafList, leafId) == _findLeafList.end();
}

void BookController::ActiveLeavesToFront() {
    for (const int id : _findLeafList) {
        for (const auto& leaf : YardLeaves) {
            if (leaf && leaf->Id == id) {
                leaf->ZoneToFront();
            }
        }
    }
}

void BookController::HelpFirst() {
    if (_findLeafList.empty()) {
        return;
    }
    const int id = _findLeafList[Random::Index(_findLeafList)];
    // Looks among the yard's objects, not in YardLeaves; without a match there the hint is left as
    // it was.
    if (const auto leaf = FirstWithId(YardController::Instance()->YardObjects, id)) {
        TipsController::ChangeMechanics(leaf->GetNode(), "leaf_help");
    }
}

// The id must still have an Active item in the panel, since the item found is used straight away.
Ref<LeafPlace> BookController::ScrollToPickedLeaf(int leafId, Action<> completeAction) {
    // Before the erase, so the leaf just picked is still wanted and comes to the front with the
    // others.
    ActiveLeavesToFront();
    if (const auto wanted = std::ranges::find(_findLeafList, leafId); wanted != _findLeafList.end()) {
        _findLeafList.erase(wanted);
    }
    HelpFirst();
    const auto item = ScrollByLeafId(leafId, std::move(completeAction));
    _leafPlaces.push_back(item);
    // Only after the search, which accepts Active items alone. Disabled, this item is passed over
    // when another leaf with the same id is picked.
    item->ChangeStatus(ObjectStatus::Disabled);
    return item;
}

// If no Active item matches, the result is null and completeAction isn't called.
Ref<LeafPlace> BookController::ScrollByLeafId(int leafId, Action<> completeAction) {
    const auto& items = BookPanel->PanelObjects;
    const auto found = std::ranges::find_if(
        items, [leafId](const auto& item) { return item->Id == leafId && item->Status == ObjectStatus::Active; });
    if (found == items.end()) {
        return {};
    }
    if (items.size() > 1) {
        BookPanel->MoveScrollTo(*found, std::move(completeAction));
    } else {  // A lone item doesn't scroll, and would never call back.
        Tween::DelayedCall(GetNode(), GlobalSettings::Current().ScrollPanelMoveSpeed, std::move(completeAction));
    }
    return found->As<LeafPlace>();
}

void BookController::CheckFindComplete() {
    if (_findLeafList.empty()) {
        OpenAlbum();
    } else {
        // The child may pick again only when the scroll has ended.
        ScrollByLeafId(_findLeafList.front(), &LetChildPick);
    }
}

void BookController::OpenAlbum() {
    AnalyticsManager::MechanicsComplete(GameMechanics::yard_collectLeaves);
    SoundManager::PlaySound(SoundConstants::LeavesCollectedConst);
    for (const auto& item : _leafPlaces) {
        // Becoming Active makes each book leaf reserve its place through GetLeafPlace. HelpSecond
        // below needs that place for its hint.
        item->BookLeaf->ChangeStatus(ObjectStatus::Active);
    }
    PanelController::SetObjectsStatus(ObjectStatus::NextStage);
    Book->SetBook(true);
    HelpSecond();
}

Ref<Place> BookController::GetLeafPlace(Ref<BookLeaf> bookLeaf) {
    for (auto& place : Book->LeafPlaces) {
        // The mark keeps two leaves with the same Id apart: with two places for Id 5, the first
        // leaf gets one and the second the other.
        if (!place.TAKEN && place.Id == bookLeaf->Id) {
            place.TAKEN = true;
            return place.Place;
        }
    }
    return {};
}

void BookController::HelpSecond() {
    if (const auto item = BookPanel->CurrentCenterObject.As<LeafPlace>(); item && item->BookLeaf->ObjectPlace) {
        TipsController::ChangeMechanics(item->BookLeaf, item->BookLeaf->ObjectPlace->GetPlace(), true);
    }
}

void BookController::CheckCollision(const Collider& other, int, Ref<BookLeaf> bookLeaf) {
    const auto place = bookLeaf->ObjectPlace;
    // A mounted leaf's place is no longer in the list, so a further collision of the same leaf
    // ends at the check below.
    const auto found = std::ranges::find(Book->LeafPlaces, place, &Book::LeafPlace::Place);
    if (found == Book->LeafPlaces.end() || !place->CheckCollision(other)) {
        return;
    }
    // Kept aside because the erase makes found invalid, while the shade is needed at the landing.
    const auto shade = found->ShadeImage;
    Book->LeafPlaces.erase(found);

    // A world angle, since the leaf changes its parent halfway through.
    const Ref<Node> leaf = bookLeaf->GetNode();
    Tween::Value(leaf, leaf->Rotation(), place->GetPlace()->Rotation(), Constants::CommonActionTime,
                 [leaf](float degrees) { leaf->SetRotation(degrees); });
    leaf->SetLocalScale(1);
    bookLeaf->DrugImage->SetEnabled(false);
    // The leaf hangs under the yard's front node since its drag began, so it outlives the slot
    // destroyed here.
    RemoveItem(bookLeaf->LeafPlace);

    // Decided now: two leaves may be in the air together, and only one of them is the last.
    const auto landed = [this, shade, isLast = Book->LeafPlaces.empty()] {
        if (shade) {
            shade->SetEnabled(false);
        }
        if (isLast) {
            CloseAlbum();
        }
    };
    bookLeaf->MoveToward(ObjectStatus::Completed, other.GetNode().Position(), false, {this, landed}, place->GetPlace());
    // Asked after the item has gone, so the hint goes by the panel as it now stands.
    HelpSecond();
}

void BookController::CloseAlbum() {
    AnalyticsManager::MechanicsComplete(GameMechanics::yard_setLeaves);
    SoundManager::PlaySound(SoundConstants::BookFilledConst, true);
    PanelController::ReturnPanel();
    // The yard moves on only when the fade out has ended.
    Book->SetBook(false, {YardController::Instance(), &YardController::CompleteController});
}

// Shortens both lists from the back in step. Removing 2 from ids 1, 2, 3 leaves 1; asking for more
// than there are stops at an empty list, and zero or less changes nothing.
void BookController::RemoveLeaves(int deleteLeafs) {
    for (int i = 0; i < deleteLeafs && !LeafIds.empty(); ++i) {
        Book->RemoveLast();
        LeafIds.pop_back();
    }
}

void BookController::Activate() {
    Tween::MoveLocal(GetNode(), {}, GlobalSettings::Current().PanelFlySpeed);
}

}  // namespace game
