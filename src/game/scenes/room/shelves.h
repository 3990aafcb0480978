#pragma once

#include "game/scenes/room/dirty_toy.h"
#include "game/scenes/room/toys.h"

namespace game {

/// An open drawer that strews its own toys over the floor. Once they are all back in it, it is itself dragged to its
/// place.
class Shelf : public Toy {
public:
    enum class ShelfType { Shelf, Chest };
    BOOST_DESCRIBE_NESTED_ENUM(ShelfType, Shelf, Chest)

    void Start() override;
    void Success(Ref<ObjectBase> object) override;

    /// A toy that lacks its template, a spot or a slot is left out.
    virtual void GenerateToys();
    /// Puts it back among the things to tidy.
    virtual void AddControllerObject();
    virtual Routine ToysCollected();

    void ToyComplete(Ref<RoomObject> toy);

    std::vector<int> ToysIds;     ///< Those not drawn yet.
    int ToysGenerateCounter = 0;  ///< How many toys to make, and then how many are still out.
    Ref<Place> ShelfPlace;
    std::vector<Ref<Node>> ShelfPool;  ///< The slots not given out yet.
    Ref<Node> Back;                    ///< Behind its front.
    std::string PrefabFolderName = "ShelfToys/";
    std::string PrefabType = ".shelfToy";
    ShelfType TShelfType = ShelfType::Shelf;
    Ref<Node> ObjectTransitionPoint;  ///< Above it: toys drop in from there.
    std::vector<Ref<RoomObject>> ActiveObjects;

private:
    Ref<RoomObject> MakeToy();
    bool Lay(RoomObject& toy);

    BOOST_DESCRIBE_CLASS(Shelf, (Toy),
                         (ToysIds, ToysGenerateCounter, ShelfPlace, ShelfPool, Back, PrefabFolderName, PrefabType,
                          TShelfType, ObjectTransitionPoint, ActiveObjects),
                         (), ())
};

/// A shelf that stays where it is. It opens for its toys, and shuts when they are all inside.
class Chest : public Shelf {
public:
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void ChangeStatus(ObjectStatus status) override;
    void Success(Ref<ObjectBase>) override { SetChest(false); }
    void Init() override { Inited = true; }
    void GenerateToys() override;
    void AddControllerObject() override {}
    Routine ToysCollected() override;

    /// Opens or shuts it.
    void SetChest(bool show);

    Ref<Node> ClosedChest;
    Ref<Node> OpenedChestFront;
    Ref<Image> OpenedChestBack;
    Ref<Node> Glow;
    Ref<Node> ChestPlaceRect;

    BOOST_DESCRIBE_CLASS(Chest, (Shelf), (ClosedChest, OpenedChestFront, OpenedChestBack, Glow, ChestPlaceRect), (), ())
};

/// A toy of the drawer or the chest.
class ShelfToy : public Toy, public IShelfToy {
public:
    static constexpr const char* HINT_SOUND_ID = "toy_help";

    std::string OverrideHintSound() const override { return HINT_SOUND_ID; }
    void OnBeginDrag(const PointerEvent& event) override;
    void MoveToward(ObjectStatus status, Vec2 toward, bool local, Action<> statusAction, Ref<Node> newParent,
                    bool instantParent) override;
    void Success(Ref<ObjectBase> object) override;
    void Init() override;

    std::string ShelfName() const override { return Shelf->GetName(); }
    Ref<Node> ShelfTransitionPoint() const override { return Shelf->ObjectTransitionPoint; }

    bool IgnorePlacement = false;  ///< Its shelf gives it neither a spot nor a slot.
    Ref<game::Shelf> Shelf;

    BOOST_DESCRIBE_CLASS(ShelfToy, (Toy), (IgnorePlacement, Shelf), (), ())
};

/// A muddy toy that goes into the chest once it is clean.
class ChestDirtyToy : public DirtyToy {
public:
    void Success(Ref<ObjectBase> object) override;
    void TweenDirtyToy() override;
    bool LoadSprite() override;
    void FinalMove(Action<> finalMove) override;

    Ref<Chest> Shelf;
    int SpriteId = 0;       ///< Its `Id` is the chest's until it is touched.
    Ref<Node> SpecialDust;  ///< May be empty.

protected:
    void GiveUp() override;

    BOOST_DESCRIBE_CLASS(ChestDirtyToy, (DirtyToy), (Shelf, SpriteId, SpecialDust), (), ())
};

}  // namespace game
