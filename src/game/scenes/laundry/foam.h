#pragma once

#include "game/core/settings.h"

namespace game {

class LoundryCloth;

/// How foam behaves, in the laundry and wherever else something is soaped.
class LoundrySettings : public DefaultSettings {
public:
    /// Those of the scene's `GameContext`. Throws if it lists none.
    static const LoundrySettings& Current();

    float BubbleGrowBlockTime = 0;   ///< Seconds for one step, during which a bubble takes no other.
    int BubbleGrowSteps = 1;         ///< From nothing to full,
    int BubbleDecreaseSteps = 1;     ///< and back.
    float ShowerActiveDistance = 0;  ///< The shower sprays within this many world units of the cloth.

    BOOST_DESCRIBE_CLASS(LoundrySettings, (DefaultSettings),
                         (BubbleGrowBlockTime, BubbleGrowSteps, BubbleDecreaseSteps, ShowerActiveDistance), (), ())
};

/// One blob of foam on a cloth, which grows or shrinks a step at each touch of a tool.
class BubbleStruct : public Component {
public:
    /// True if this step was the last of the run. Reset `Step` before turning from growing to shrinking.
    bool Change(bool grow);
    /// The colour's alpha is ignored.
    void SetColor(Color color);
    void Disappear();

    Ref<engine::Collider> Collider;
    Ref<engine::Image> Image;
    Ref<Node> LayoutRect;  ///< What is scaled and faded. The collider must not be in it, as it starts at no size.
    int Step = 0;
    bool Blocked = false;

private:
    float _scale = 0;

    BOOST_DESCRIBE_CLASS(BubbleStruct, (Component), (Collider, Image, LayoutRect, Step, Blocked), (), (_scale))
};

using BubbleList = std::vector<Ref<BubbleStruct>>;

/// Which tool is at work: the first two raise foam, the last rinses it off.
enum class BowlWashStage { Soap, Board, Shower };

/// A tool has touched `other`. If that is one of the targets, the sound plays and the bubble takes a step; growing foam
/// gets the tint. True if that finished the bubble, which then leaves the list.
bool StepFoam(BubbleList& targets, const Collider& other, BowlWashStage stage, Color tint, const std::string& sound);

/// The role of a game that borrows the soap and the shower. While it runs they report to it, and its cloth stays put.
class IWashMinigame {
public:
    virtual ~IWashMinigame() = default;

    virtual void CheckCollider(Collider& other, BowlWashStage stage, Color color, const std::string& playSound) = 0;
    /// What the shower sprays at; may be empty.
    virtual Ref<LoundryCloth> WashedCloth() const = 0;
};

}  // namespace game
