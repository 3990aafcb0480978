#pragma once

#include "engine/timing/easing.h"
#include "game/core/game_context.h"
#include "game/core/objects/room_object.h"

namespace game {

class DustAnimationController;
class Leaf;
class YardObjectsGenerator;

/// A "speed" is how many seconds the movement takes.
class YardSettings : public DefaultSettings {
public:
    /// Those of the scene's `GameContext`. Throws if it lists none.
    static const YardSettings& Current();

    float LeafFlySpeed = 0;  ///< Of a picked leaf, into the panel.
    AnimationCurve JunkSweepCurve;
    float JunkSweepSpeed = 0;   ///< Of one step towards the pile.
    float DustAppearDelay = 0;  ///< Seconds between two puffs.

    BOOST_DESCRIBE_CLASS(YardSettings, (DefaultSettings),
                         (LeafFlySpeed, JunkSweepCurve, JunkSweepSpeed, DustAppearDelay), (), ())
};

/// Scatters leaves and junk over the yard, and then runs its stages one after another.
class YardController : public DefaultGameController {
public:
    /// Empty outside the yard.
    static Ref<YardController> Instance();

    /// The first stage that is a `T`.
    template <class T>
    static Ref<T> Get() {
        for (const auto& controller : Instance()->Controllers) {
            if (const auto match = controller.template As<T>()) {
                return match;
            }
        }
        return {};
    }

    void Awake() override;
    void Init() override;

    /// For a stage that is done: starts the next, or ends the game.
    void CompleteController();
    void SetBlocker(bool show) { EventBlocker->SetActive(show); }

    std::vector<Ref<Leaf>> YardObjects;  ///< What still lies about, rocks aside.
    Ref<game::DustAnimationController> DustAnimationController;
    std::vector<Ref<RoomObject>> Controllers;  ///< The stages, in the order of play.
    Ref<YardObjectsGenerator> Generator;
    Ref<Node> Yard;
    Ref<Node> FrontRect;  ///< Above the panel, and centred on `Yard`.
    Ref<Node> EventBlocker;

private:
    void ActivateCurrentController();

    std::vector<Ref<RoomObject>> _controllersQueue;
    Ref<RoomObject> _currentController;

    BOOST_DESCRIBE_CLASS(YardController, (DefaultGameController),
                         (YardObjects, DustAnimationController, Controllers, Generator, Yard, FrontRect, EventBlocker),
                         (), (_currentController))
};

}  // namespace game
