#pragma once

#include "engine/assets/template.h"
#include "engine/input/pointer.h"
#include "game/core/prelude.h"

namespace game {

/// A soap bubble that floats through the room until it is pressed.
class BigBubble : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Explode(); }
    void Explode();

    Ref<Node> LayoutRect;
    Ref<Node> BubbleObject;
    Ref<engine::Animation> Animation;  ///< Its rise.

    BOOST_DESCRIBE_CLASS(BigBubble, (Component), (LayoutRect, BubbleObject, Animation), (), ())
};

/// One kind of bubble, and the ranges that each is drawn from.
struct BubblesInfo {
    std::shared_ptr<Template> Prefab;  ///< Has a `BigBubble`.
    int SpawnCountFrom = 0;
    int SpawnCountTo = 0;  ///< A batch has fewer than this.
    float AngleFrom = 0;
    float AngleTo = 0;
    float HeightTop = 0;
    float HeightBot = 0;
    float ScaleFrom = 1;
    float ScaleTo = 1;

    BOOST_DESCRIBE_CLASS(BubblesInfo, (),
                         (Prefab, SpawnCountFrom, SpawnCountTo, AngleFrom, AngleTo, HeightTop, HeightBot, ScaleFrom,
                          ScaleTo),
                         (), ())
};

/// Blows flocks of big bubbles, and later pops those that the child has left.
class BubbleSpawner : public Component {
public:
    static constexpr float BubbleSpawnDelayMin = 0.3f;
    static constexpr float BubbleSpawnDelayMax = 0.6f;
    static constexpr float BubblesDestoyTimer = 25;
    static constexpr float BubbleDestroyTime = 3;  ///< The pops of a clean-up are spread over this many seconds.

    /// One batch of each kind, and a clean-up in a while.
    void StartSpawn();
    /// One clean-up after `delay` seconds, in place of all others.
    void DestroyBubbles(float delay);

    std::vector<BubblesInfo> BubbleInfos;
    Ref<Node> BubbleSpawnPlace;
    std::vector<Ref<BigBubble>> AppearedBubbles;  ///< Popped ones stay listed until a clean-up.

private:
    Routine SpawnBatch(BubblesInfo info);
    Routine CleanUp(float delay);

    std::vector<RoutineHandle> m_CleanUps;

    BOOST_DESCRIBE_CLASS(BubbleSpawner, (Component), (BubbleInfos, BubbleSpawnPlace, AppearedBubbles), (), ())
};

}  // namespace game
