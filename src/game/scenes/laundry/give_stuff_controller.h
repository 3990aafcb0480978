#pragma once

#include "game/core/objects/object_info.h"
#include "game/scenes/laundry/loundry_cloth.h"

namespace engine {
class AnimationClip;
}

namespace game {

class BowlGameController;
class ZoomMachineController;

/// Yorla's arm, which reaches out from behind the curtain. Both its clips end by calling `Complete`.
class Arm : public Component {
public:
    /// `action` runs when it has got there, unless it is sent elsewhere first.
    void SetArm(bool show, Action<> action);
    void Complete() { _completeAction(); }

    Ref<Animation> ArmAnimation;
    std::shared_ptr<AnimationClip> Show;
    std::shared_ptr<AnimationClip> Hide;

private:
    Action<> _completeAction;

    BOOST_DESCRIBE_CLASS(Arm, (Component), (ArmAnimation, Show, Hide, Complete), (), ())
};

struct ClothTypeInfo {
    game::ClothType ClothType = game::ClothType::None;
    bool Whaled = false;  ///< Crumpled.

    BOOST_DESCRIBE_CLASS(ClothTypeInfo, (), (ClothType, Whaled), (), ())
};

/// Yorla hands her clothes out one by one, and the child washes them and hangs them up: with a bowl each in its turn,
/// with a machine all together. The later stages borrow the arm and the line.
class GiveStuffController : public DefaultController {
public:
    void Init() override;

    /// The arm comes out with the next cloth.
    void GiveStuff();
    /// When the arm has got there `action` runs, and with `giveStuff` it fetches the next cloth, but never the boots.
    void SetArm(bool show, bool giveStuff = false, Action<> action = {});
    /// The cloth lies in the bowl or the drum.
    void SetArm(Ref<LoundryCloth> loundryCloth);
    /// A dirty cloth has been dragged onto `other`.
    void CheckCollision(Collider& other, Ref<LoundryCloth> loundryCloth);
    /// Hangs up what was washed by hand. With `checkComplete` the stage then goes on to its next cloth, or ends.
    void MoveToPin(Ref<LoundryCloth> loundryCloth, bool checkComplete, Action<> completeAction = {});

    /// The machine has done its work.
    void CleanDirt();
    /// Lets the child take the top cloth out of the drum.
    void SetNextCloth();
    /// A cloth from the drum has been dragged onto `other`.
    void CheckPlace(Collider& other, Ref<LoundryCloth> loundryCloth);

    Ref<ObjectInfo> StuffHolder;
    Ref<Node> Front;  ///< Holds a cloth while it is dragged. A cloth is rinsed at its position.
    Ref<game::BowlGameController> BowlGameController;
    std::vector<ClothPlace> ClothPlaces;
    Ref<game::ZoomMachineController> ZoomMachineController;
    float AfterWashZoom = 0;  ///< Added to the scale of the cloth that is to be taken out.
    Ref<Arm> ArmAnim;
    Ref<Collider> RopeCollider;
    std::vector<ClothTypeInfo> GiveStuffSequence;  ///< What is still to come, the boots last.

private:
    bool HasMoreThanBoots() const { return GiveStuffSequence.size() > 1; }
    /// Logs an error if the line has no place for it.
    std::optional<ClothPlace> PlaceFor(const LoundryCloth& cloth) const;
    void LayInDevice(Ref<LoundryCloth> cloth);
    void FlyToLine(Ref<LoundryCloth> cloth, const ClothPlace& place, Action<> whenHung);
    /// Swaps it for a clean, flat one on the line.
    static void DestroyLoundryCloth(Ref<LoundryCloth> cloth, const ClothPlace& place);
    void AfterPinning(bool checkComplete, const Action<>& completeAction);
    void AfterHanging();

    Ref<Collider> _washPlaceCollider;
    bool _bowlChosen = false;
    Ref<LoundryCloth> _currentLoundryCloth;
    std::vector<Ref<LoundryCloth>> _givenCloth;

    BOOST_DESCRIBE_CLASS(GiveStuffController, (DefaultController),
                         (StuffHolder, Front, BowlGameController, ClothPlaces, ZoomMachineController, AfterWashZoom,
                          ArmAnim, RopeCollider, GiveStuffSequence),
                         (), (_currentLoundryCloth))
};

}  // namespace game
