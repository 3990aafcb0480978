#pragma once

#include "game/core/objects/room_object.h"

namespace game {

/// Something to drag to its place. It needs a `CheckPosition` beside it.
class Toy : public RoomObject {
public:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void ChangeStatus(ObjectStatus status) override;
    void Success(Ref<ObjectBase> object) override;

    /// Sets up where it flies on a good drop and on a miss. Runs when it first becomes `Active`.
    virtual void Init();

    bool TeaPot = false;  ///< It is of the tea set, which has its own praise.

    BOOST_DESCRIBE_CLASS(Toy, (RoomObject), (TeaPot), (), ())
};

/// A garment that lies crumpled, and folded once it is in the wardrobe.
class Cloth : public Toy {
public:
    void ChangeStatus(ObjectStatus status) override;
    void Success(Ref<ObjectBase> object) override;

    Ref<Node> Whaled;
    Ref<Node> Complete;

private:
    void ShowFolded(bool isFolded);

    BOOST_DESCRIBE_CLASS(Cloth, (Toy), (Whaled, Complete), (), ())
};

/// A pot of flowers. The pot, the flowers and its place are drawn at random.
class Combine : public Toy {
public:
    void Init() override;

private:
    Ref<Image> _pot;
    std::vector<Ref<Node>> _combineItems;
    std::vector<std::shared_ptr<Sprite>> _potSprites;
    std::vector<int> _placesIds;

    BOOST_DESCRIBE_CLASS(Combine, (Toy), (), (), (_pot, _combineItems, _potSprites, _placesIds))
};

/// A crooked picture on the wall. One tap straightens it.
class Painting : public RoomObject {
public:
    void OnPointerDown(const PointerEvent& event) override;

    Event<> Straightened;

private:
    Ref<Node> m_Tutorial;  ///< Fades at the first tap.

    BOOST_DESCRIBE_CLASS(Painting, (RoomObject), (), (), (m_Tutorial))
};

}  // namespace game
