#pragma once

#include "engine/input/pointer.h"
#include "game/core/scene_singleton.h"

namespace game {

/// A candy lying in the scene. It flies to the bar when it is tapped, after a while, or when the game ends.
class Candy : public Component, public IPointerDownHandler {
public:
    static constexpr float CandyDestroyDelay = 10;

    /// Ignored while `RotateAnimation` plays, and once the candy is on its way.
    void CollectCandy();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerDown(const PointerEvent&) override { CollectCandy(); }

    Ref<Node> CandyRect;
    Ref<Node> CandyObject;
    Ref<Animation> RotateAnimation;

private:
    bool m_IsCollected = false;

    BOOST_DESCRIBE_CLASS(Candy, (Component), (CandyRect, CandyObject, RotateAnimation), (), (m_IsCollected))
};

/// What the collector needs of the candy bar, which derives from it.
class CandyDestination : public Component {
public:
    Ref<Node> CandyFlySpot;

    BOOST_DESCRIBE_CLASS(CandyDestination, (Component), (CandyFlySpot), (), ())
};

class CandyCollector : public SceneSingleton<CandyCollector> {
public:
    /// With that chance, from 0 to 1, drops all of them somewhere in `SpawnRect`.
    void SpawnCandies(int count, float chance);
    /// Flies the candy to the bar, where it is counted.
    void CollectCandy(const Candy& candy);

    /// How many times it was asked for candies, which is once for each rewarded move.
    int Rewards() const { return m_Rewards; }

    Ref<Node> SpawnRect;
    std::shared_ptr<Template> CandyTemplate;
    Ref<CandyDestination> CandyBar;

private:
    int m_Rewards = 0;

    BOOST_DESCRIBE_CLASS(CandyCollector, (Component), (SpawnRect, CandyTemplate, CandyBar), (), (m_Rewards))
};

}  // namespace game
