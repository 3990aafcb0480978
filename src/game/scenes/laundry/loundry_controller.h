#pragma once

#include "game/core/game_context.h"
#include "game/core/objects/object_base.h"

namespace game {

class LoundryCloth;
class WashDevice;

/// One stage of the laundry.
class DefaultController : public Component {
public:
    enum class ControllerStatus { Active, Completed };

    virtual void ChangeStatus(ControllerStatus status);
    /// The stage begins.
    virtual void Init() {}
    /// Hands over to the next stage.
    virtual void CompleteController();

    BOOST_DESCRIBE_CLASS(DefaultController, (Component), (), (), ())
};

/// Plays the laundry's stages one after another, and holds what they share.
class LoundryController : public DefaultGameController {
public:
    static constexpr float ShadowAlpha = 0.55f;

    enum class LoundryColor { Daisy, Green, Polka, Yellow, Blue, Brown, Pink, White };
    BOOST_DESCRIBE_NESTED_ENUM(LoundryColor, Daisy, Green, Polka, Yellow, Blue, Brown, Pink, White)

    enum class ClothType { Scarf, Dress, Shirt, Boots, None };
    BOOST_DESCRIBE_NESTED_ENUM(ClothType, Scarf, Dress, Shirt, Boots, None)

    enum class MachineColorType { White, Orange, Pink };
    BOOST_DESCRIBE_NESTED_ENUM(MachineColorType, White, Orange, Pink)

    struct Dress {
        std::shared_ptr<Sprite> DressSprite;   ///< The outfit on Yorla,
        std::shared_ptr<Sprite> MachineCloth;  ///< and through the machine's door.
        LoundryColor Color = LoundryColor::Daisy;

        BOOST_DESCRIBE_CLASS(Dress, (), (DressSprite, MachineCloth, Color), (), ())
    };

    /// Empty outside the laundry.
    static Ref<LoundryController> Instance();

    /// The first stage that is a `T`, completed or not; empty if there is none.
    template <class T>
    static Ref<T> Get() {
        for (const auto& stage : Instance()->Controllers) {
            if (const Ref<T> match = stage.As<T>()) {
                return match;
            }
        }
        return {};
    }

    /// Dims the room behind a close-up, or lights it again.
    static void SetShadow(bool show, Ref<Node> shadow);

    void Awake() override;
    void Init() override;

    /// A new cloth of the chosen colour at the parent's pivot; `whaled` is crumpled. Empty if there is no such
    /// template.
    Ref<LoundryCloth> GetCloth(ClothType clothType, Ref<Node> parent, bool whaled, ObjectStatus initStatus) const;
    /// Throws if `Dresses` lacks the colour.
    const Dress& DressOf(LoundryColor color) const;
    void CompleteController(Ref<DefaultController> controller);

    LoundryColor CurrentLoundryColor = LoundryColor::Pink;
    Ref<WashDevice> CurrentWashDevice;
    Ref<LoundryCloth> CurrentLoundryCloth;            ///< What is being washed.
    std::vector<Ref<LoundryCloth>> DryingCloth;       ///< In the order they were hung.
    std::vector<Ref<DefaultController>> Controllers;  ///< In the order they are played.
    std::vector<Dress> Dresses;
    std::string ClothPath;

private:
    void PlayNextStage();

    std::vector<Ref<DefaultController>> _controllersQueue;

    BOOST_DESCRIBE_CLASS(LoundryController, (DefaultGameController),
                         (CurrentLoundryColor, CurrentWashDevice, CurrentLoundryCloth, DryingCloth, Controllers,
                          Dresses, ClothPath),
                         (), (_controllersQueue))
};

using DressColor = LoundryController::LoundryColor;
using ClothType = LoundryController::ClothType;
using MachineColorType = LoundryController::MachineColorType;

}  // namespace game
