#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"
#include "game/core/scene_singleton.h"

namespace game {

/// A candy lying in the scene. It flies to the bar when it is tapped, after a while, or when the game ends.
class Candy : public Component, public IPointerDownHandler {
public:
    static constexpr float CandyDestroyDelay = 10;

    /// Ignored while `RotateAnimation` plays, and once the candy is on its way.
    void CollectCandy();
    /// Darkens its pictures as a shade of that colour and alpha darkens what lies under it; a clear one undoes it.
    void Dim(const Color& shade);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerDown(const PointerEvent&) override { CollectCandy(); }

    Ref<Node> CandyRect;
    Ref<Node> CandyObject;
    Ref<Animation> RotateAnimation;

private:
    bool m_IsCollected = false;
    std::vector<Ref<Graphic>> m_Pictures;  ///< What `Dim` tints, found once rather than at every step of a fade.

    BOOST_DESCRIBE_CLASS(Candy, (Component), (CandyRect, CandyObject, RotateAnimation), (), (m_IsCollected))
};

/// What the collector needs of the candy bar, which derives from it.
class CandyDestination : public Component {
public:
    Ref<Node> CandyFlySpot;

    BOOST_DESCRIBE_CLASS(CandyDestination, (Component), (CandyFlySpot), (), ())
};

/// Candies lie in `SpawnRect`, their middles anywhere in it, and each clear of the others and of what the child plays
/// with while there is room.
class CandyCollector : public SceneSingleton<CandyCollector> {
public:
    /// Draws for a clear place, before a crowded zone takes the one most nearly clear.
    static constexpr int PlaceDraws = 128;
    /// When no draw is clear, the places looked at along each side of a candy's footprint.
    static constexpr float GridSteps = 6;

    /// With that chance, from 0 to 1, drops all of them somewhere in `SpawnRect`.
    void SpawnCandies(int count, float chance);
    /// Flies the candy to the bar, where it is counted.
    void CollectCandy(const Candy& candy);

    /// Dims the candies that lie in the scene as the strongest of `Shades` dims the rest.
    void LateUpdate() override;

    /// How many times it was asked for candies, which is once for each rewarded move.
    int Rewards() const { return m_Rewards; }
    /// What a candy takes in the zone, in its units: the candy's own rectangle, which holds its picture and glow and
    /// is what a finger hits.
    Vec2 Footprint() const;

    Ref<Node> SpawnRect;
    std::shared_ptr<Template> CandyTemplate;
    Ref<CandyDestination> CandyBar;
    /// What darkens the scene behind a close-up but is drawn below the candies.
    std::vector<Ref<Image>> Shades;
    /// What no candy may lie on besides Yorla and the scene's things to tidy, tools and devices: her thought cloud.
    std::vector<Ref<Node>> KeepOff;
    /// What is drawn over the candies and so hides those under it, which may lie there: the close-ups, and whatever is
    /// carried in them. Where such a thing will stand once it is home is kept clear all the same.
    std::vector<Ref<Node>> Covers;

private:
    std::vector<Ref<Candy>> LyingCandies() const;
    /// Where the candies in the zone lie, and those that have only just left it.
    std::vector<Vec2> TakenPlaces() const;
    /// What is drawn of `KeepOff` and of the scene's objects, in the zone's units.
    std::vector<Rect> KeptOff() const;

    int m_Rewards = 0;
    Color m_Shade = Color::Clear();

    BOOST_DESCRIBE_CLASS(CandyCollector, (Component), (SpawnRect, CandyTemplate, CandyBar, Shades, KeepOff, Covers), (),
                         (m_Rewards))
};

}  // namespace game
