#pragma once

#include "game/core/objects/room_object.h"

namespace game {

class Book;
class BookLeaf;
class Leaf;
class LeafPlace;
class ScrollablePannel;

/// The stage in which the child finds the leaves whose silhouettes the panel shows, and then mounts them in the album.
/// The album does without a leaf that isn't in the yard.
class BookController : public RoomObject {
public:
    /// Only `Active` does anything: it starts the stage.
    void ChangeStatus(ObjectStatus status) override;

    /// True for a leaf that isn't wanted, or no longer.
    bool IsLeafCompleted(int leafId) const;
    /// Counts that leaf as found, and scrolls to its item, which it returns.
    Ref<LeafPlace> ScrollToPickedLeaf(int leafId, Action<> completeAction);
    /// Scrolls to that leaf's empty item, if there is one.
    Ref<LeafPlace> ScrollByLeafId(int leafId, Action<> completeAction);
    /// A leaf has reached the panel: on to the next, or to the album.
    void CheckFindComplete();
    /// Mounts the book leaf if `other` is its place's collider.
    void CheckCollision(const Collider& other, int leafId, Ref<BookLeaf> bookLeaf);
    /// Reserves a place in the album for it.
    Ref<Place> GetLeafPlace(Ref<BookLeaf> bookLeaf);

    /// Sets the hint at a leaf to find.
    void HelpFirst();
    /// Sets the hint at a leaf to mount.
    void HelpSecond();
    void ActiveLeavesToFront();

    /// Makes the album want that many fewer.
    void RemoveLeaves(int deleteLeafs);
    /// Slides its own node home.
    void Activate();

    std::vector<Ref<Leaf>> YardLeaves;
    std::vector<int> LeafIds;  ///< What the album wants.
    Ref<game::Book> Book;
    Ref<ScrollablePannel> BookPanel;

private:
    void DropUnwantedPlaces();
    void RemoveItem(Ref<LeafPlace> item);
    void OpenAlbum();
    void CloseAlbum();

    std::vector<int> _findLeafList;
    std::vector<Ref<LeafPlace>> _leafPlaces;  ///< The items that have their leaf.

    BOOST_DESCRIBE_CLASS(BookController, (RoomObject), (YardLeaves, LeafIds, Book, BookPanel, RemoveLeaves, Activate),
                         (), (_findLeafList))
};

}  // namespace game
