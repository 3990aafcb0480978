#pragma once

#include <optional>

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
    /// Draws it or not, as in flight it passes where a close-up would be drawn over it.
    void Hide(bool hidden);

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
    bool m_IsHidden = false;
    std::vector<Ref<Graphic>> m_Pictures;  ///< What `Dim` tints, found once rather than at every step of a fade.

    BOOST_DESCRIBE_CLASS(Candy, (Component), (CandyRect, CandyObject, RotateAnimation), (), (m_IsCollected))
};

/// What the collector needs of the candy bar, which derives from it.
class CandyDestination : public Component {
public:
    Ref<Node> CandyFlySpot;

    BOOST_DESCRIBE_CLASS(CandyDestination, (Component), (CandyFlySpot), (), ())
};

/// Candies lie in `SpawnRect`, their middles anywhere in it, each clear of the others and of what the child plays
/// with. One that finds no clear place waits, unseen, until a place clears, and goes to the bar with the rest when the
/// game ends.
class CandyCollector : public SceneSingleton<CandyCollector> {
public:
    /// Draws for a clear place, before the zone is searched over a grid.
    static constexpr int PlaceDraws = 128;
    /// The places looked at along each side of what a candy shows, in the grid search.
    static constexpr float GridSteps = 6;
    /// How often a waiting candy looks for a place again, in seconds of game time.
    static constexpr float WaitStep = 0.25f;

    /// With that chance, from 0 to 1, drops all of them somewhere in `SpawnRect`.
    void SpawnCandies(int count, float chance);
    /// Flies the candy to the bar, where it is counted.
    void CollectCandy(const Candy& candy);

    void Start() override;
    void OnDestroy() override;
    /// Dims the candies that lie in the scene as the strongest of `Shades` dims the rest, drops those that wait once
    /// there is room, and hides those that a close-up would be drawn over, in flight or lying behind its shade.
    void LateUpdate() override;

    /// How many times it was asked for candies, which is once for each rewarded move.
    int Rewards() const { return m_Rewards; }
    /// How many candies wait for a clear place.
    int Waiting() const { return m_Waiting; }
    /// What a candy takes in the zone, in its units: the candy's own rectangle, which holds its picture and glow and
    /// is what a finger hits.
    Vec2 Footprint() const;
    /// What a candy needs in the zone, in its units: `Shows`, or the footprint when that is not set.
    Vec2 Spacing() const;

    Ref<Node> SpawnRect;
    std::shared_ptr<Template> CandyTemplate;
    Ref<CandyDestination> CandyBar;
    /// What darkens the scene behind a close-up but is drawn below the candies. What comes after it, up to the
    /// candies, is the close-up, so lying candies are hidden where it is.
    std::vector<Ref<Image>> Shades;
    /// Where no candy may lie besides on Yorla and the scene's things to tidy, tools and devices, whether anything
    /// shows there yet or not: the rectangles of these nodes, such as where her thought cloud opens and all that she
    /// reaches in her animations.
    std::vector<Ref<Node>> KeepOff;
    /// What is drawn over the candies and so hides those under it, which may lie there: the close-ups, and whatever is
    /// carried in them. Where such a thing will stand once it is home is kept clear all the same.
    std::vector<Ref<Node>> Covers;
    /// What a candy shows around its middle as its sweet sways, with its shadow: so far apart two candies' middles
    /// must lie along one side or the other, and what must stay clear of the things of the scene. Fingers' rectangles
    /// may overlap, as a tap takes the candy on top.
    Vec2 Shows;

private:
    /// Drops as many of the waiting candies as find a clear place.
    void DropWaiting();
    /// A place in the zone clear of those taken and of what is kept off, if there is one.
    std::optional<Vec2> ClearPlace(const std::vector<Vec2>& taken, const std::vector<Rect>& keptOff) const;
    Ref<Candy> Drop(Vec2 place);
    void FlyWaiting();
    /// Whether a candy there would be hidden by a close-up: one in `Covers`, or what is drawn after the shade.
    bool IsBehindACloseUp(Vec2 point, const Image* shading) const;
    void HideBehindCloseUps(const Image* shading);
    std::vector<Ref<Candy>> LyingCandies() const;
    /// Where the candies in the zone lie, and those that have only just left it.
    std::vector<Vec2> TakenPlaces() const;
    /// `KeepOff` and what is drawn of the scene's objects, in the zone's units.
    std::vector<Rect> KeptOff() const;

    int m_Rewards = 0;
    int m_Waiting = 0;
    bool m_HidesLying = false;  ///< Whether a lying candy is hidden behind a close-up.
    float m_LookAgain = 0;      ///< Seconds until the waiting look for a place again.
    Color m_Shade = Color::Clear();

    BOOST_DESCRIBE_CLASS(CandyCollector, (Component),
                         (SpawnRect, CandyTemplate, CandyBar, Shades, KeepOff, Covers, Shows), (),
                         (m_Rewards, m_Waiting))
};

}  // namespace game
