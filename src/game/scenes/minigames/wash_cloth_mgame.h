#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/math/random.h"
#include "game/core/scene_singleton.h"
#include "game/scenes/laundry/foam.h"

namespace game {

/// Picks the washing game's soft toys.
class ClothLoader {
public:
    enum class ToyType { GirlToy, YellowBear, Ball, BigBrownBear, GreyBear, Hare, LittleBear };
    BOOST_DESCRIBE_NESTED_ENUM(ToyType, GirlToy, YellowBear, Ball, BigBrownBear, GreyBear, Hare, LittleBear)

    enum class LoundryColor { Daisy, Green, Polka, Yellow, Blue, Brown, Pink, White };

    static constexpr const char* ClothPath = "ObjectPrefabs/WashToys/";

    /// Never the same twice in a row, even from one game to the next. A missing template is logged and gives null.
    static std::shared_ptr<Template> GetToy();

    /// Any member of a described enumeration.
    template <class T>
    static T RandomEnumValue() {
        const auto members = MembersOf<T>();
        return members[Random::Index(members)];
    }

private:
    template <class T>
    static std::vector<T> MembersOf() {
        std::vector<T> members;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
            [&](auto member) { members.push_back(member.value); });
        return members;
    }
};

/// One soft toy after another, to be soaped all over and then rinsed.
class WashClothMgame : public SceneSingleton<WashClothMgame>, public IWashMinigame {
public:
    static constexpr float ClothStartYPosition = 1000;
    static constexpr float ClothStartScale = 2;  ///< Of a toy whose type is `Scarf`.
    static constexpr int SecondFoamProgressSteps = 2;
    static constexpr float ClothScaleIncreaseValue = 0.2f;
    static constexpr float FinishedClothHidePosition = -2000;

    void CheckCollider(Collider& other, BowlWashStage stage, Color color, const std::string& playSound) override;
    Ref<LoundryCloth> WashedCloth() const override { return CurrentLoundryCloth; }

    void Start() override;

    Ref<LoundryCloth> CurrentLoundryCloth;
    bool Active = false;
    BubbleList TargetBubbles;  ///< Those that the present tool hasn't finished yet.
    int TargetBubbleCount = 0;
    Ref<Node> ClothParent;  ///< Where a toy is soaped,
    Ref<Node> Center;       ///< and where it is rinsed.

private:
    void InitCloth();
    Routine Rinse();
    Routine NextToy();
    /// Aims at all the toy's bubbles; `next` runs when the last is finished.
    void BeginFoamStep(int partsPerBubble, Routine (WashClothMgame::*next)());

    Color _lastFoamColor;
    Action<> _nextAction;

    BOOST_DESCRIBE_CLASS(WashClothMgame, (Component),
                         (CurrentLoundryCloth, Active, TargetBubbles, TargetBubbleCount, ClothParent, Center), (), ())
};

}  // namespace game
