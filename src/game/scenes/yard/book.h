#pragma once

#include "engine/collision/collider.h"
#include "game/core/panel/panel_object.h"

namespace game {

class BookLeaf;

/// An item of the album's panel: the silhouette of a wanted leaf, until that is found.
class LeafPlace : public PanelObject {
public:
    /// Shows the leaf in place of its silhouette.
    void ActivateLeaf();

    Ref<Image> Shade;
    Ref<Image> Leaf;
    Ref<Node> LeafRect;  ///< Holds the book leaf.
    Ref<game::BookLeaf> BookLeaf;

    BOOST_DESCRIBE_CLASS(LeafPlace, (PanelObject), (Shade, Leaf, LeafRect, BookLeaf), (), ())
};

/// A found leaf, to be dragged from the panel to its place in the album.
class BookLeaf : public RoomObject, public TriggerHandler {
public:
    void ChangeStatus(ObjectStatus status) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;

    Ref<game::LeafPlace> LeafPlace;
    Ref<Image> DrugImage;  ///< Takes the finger, once the album is open.

private:
    float _startRotation = 0;

    BOOST_DESCRIBE_CLASS(BookLeaf, (RoomObject), (LeafPlace, DrugImage), (), ())
};

/// The album.
class Book : public Component {
public:
    /// Where one leaf is mounted.
    struct LeafPlace {
        int Id = 0;
        Ref<Node> ShadeRtr;
        Ref<Node> ShadeGo;
        Ref<Image> ShadeImage;
        Ref<game::Place> Place;
        bool TAKEN = false;  ///< A book leaf has it as its place.

        BOOST_DESCRIBE_CLASS(LeafPlace, (), (Id, ShadeRtr, ShadeGo, ShadeImage, Place, TAKEN), (), ())
    };

    /// Fades it in, or out and for good.
    void SetBook(bool show, Action<> completeAction = {});
    /// Does without the last place.
    void RemoveLast();

    Ref<Node> BookRect;
    Ref<Node> BookLeavesPlace;          ///< Holds the places, apart from `BookRect`, so that they stay faint.
    std::vector<LeafPlace> LeafPlaces;  ///< Those still empty.

    BOOST_DESCRIBE_CLASS(Book, (Component), (BookRect, BookLeavesPlace, LeafPlaces), (), ())
};

/// Holds the album's panel.
class BookPanel : public Component {
public:
    Ref<ScrollablePannel> Panel;

    BOOST_DESCRIBE_CLASS(BookPanel, (Component), (Panel), (), ())
};

}  // namespace game
