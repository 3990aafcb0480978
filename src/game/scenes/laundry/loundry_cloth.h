#pragma once

#include <optional>

#include "engine/collision/collider.h"
#include "game/core/objects/room_object.h"
#include "game/scenes/laundry/foam.h"
#include "game/scenes/laundry/loundry_controller.h"

namespace game {

/// Where one kind of cloth hangs on the line.
struct ClothPlace {
    Ref<Node> Go;  ///< Shown once it hangs there.
    Ref<Node> PlaceRtr;
    game::ClothType ClothType = game::ClothType::None;
    Ref<engine::Collider> Collider;
    float ClothScale = 1;

    BOOST_DESCRIBE_CLASS(ClothPlace, (), (Go, PlaceRtr, ClothType, Collider, ClothScale), (), ())
};

/// Something to wash, with its dirt and its foam. It takes its drops to the stage that it is in.
class LoundryCloth : public RoomObject, public TriggerHandler {
public:
    enum class LoundryStage {
        Giving,       ///< From Yorla's paw into the bowl or the machine.
        Boarding,     ///< In the bowl.
        MachineGive,  ///< From the machine onto the line.
        ToYorla,
    };
    BOOST_DESCRIBE_NESTED_ENUM(LoundryStage, Giving, Boarding, MachineGive, ToYorla)

    enum class ClothScale { Small, Normal, Big };

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;
    /// Boots are only pressed, until it is time to put them on.
    bool CanDrag() const override { return ClothType != game::ClothType::Boots || Stage == LoundryStage::ToYorla; }

    void SetScale(ClothScale scale);
    void HideDirt();
    /// The light ones, then the heavy ones.
    BubbleList AllBubbles() const;

    game::ClothType ClothType = game::ClothType::Scarf;
    BubbleList LightBubbles;    ///< Raised by the soap,
    BubbleList HeavyBubbles;    ///< and by the washboard or the brush.
    std::vector<float> Scales;  ///< One for each `ClothScale`.
    Ref<Image> Dirt;
    std::optional<game::ClothPlace> ClothPlace;  ///< Set when it comes out of the machine.
    LoundryStage Stage = LoundryStage::Giving;

private:
    bool IsHeldStill() const;

    BOOST_DESCRIBE_CLASS(LoundryCloth, (RoomObject), (ClothType, LightBubbles, HeavyBubbles, Scales, Dirt, Stage), (),
                         ())
};

}  // namespace game
