/*
 * Spawns bubbles in batches that run side by side and pops the leftovers after a delay. Both kinds
 * of routine share AppearedBubbles: SpawnBatch adds to it, and CleanUp explodes what is listed and
 * then drops the empty entries.
 */
#include "game/scenes/laundry/bubble_spawner.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "zrq/ads/ads_manager.h"

namespace game {

void BigBubble::Explode() {
    // A bubble already popped has no object left, so a second call does nothing.
    if (BubbleObject) {
        Animation->Stop();
        Destroy(BubbleObject);
    }
}

void BubbleSpawner::StartSpawn() {
    zrq::AdsManager::HideSmallBanner();
    for (const BubblesInfo& info : BubbleInfos) {
        StartRoutine(SpawnBatch(info));
    }
    // Joins earlier clean-ups that may still be waiting; DestroyBubbles is what stops them.
    m_CleanUps.push_back(StartRoutine(CleanUp(BubblesDestoyTimer)));
}

void BubbleSpawner::DestroyBubbles(float delay) {
    for (const RoutineHandle& cleanUp : m_CleanUps) {
        cleanUp.Stop();
    }
    m_CleanUps = {StartRoutine(CleanUp(delay))};
}

// The info is taken by value because the routine outlives the call that started it.
Routine BubbleSpawner::SpawnBatch(BubblesInfo info) {
    for (int left = Random::Range(info.SpawnCountFrom, info.SpawnCountTo); left > 0; --left) {
        const auto bubble = Instantiate(info.Prefab, BubbleSpawnPlace)->GetComponent<BigBubble>();
        bubble->LayoutRect->SetLocalScale(Random::Range(info.ScaleFrom, info.ScaleTo));
        bubble->LayoutRect->SetAnchoredPosition({0, Random::Range(info.HeightBot, info.HeightTop)});
        bubble->LayoutRect->SetLocalRotation(Random::Range(info.AngleFrom, info.AngleTo));
        bubble->Animation->Play();
        AppearedBubbles.push_back(bubble);
        co_await Seconds(Random::Range(BubbleSpawnDelayMin, BubbleSpawnDelayMax));
    }
}

Routine BubbleSpawner::CleanUp(float delay) {
    co_await Seconds(delay);
    // Batches and other clean-ups change the list meanwhile. What they add stays listed for the next one.
    const auto listed = AppearedBubbles;
    for (const auto& bubble : listed) {
        if (bubble) {
            bubble->Explode();
            // With 12 listed the pause is 0.25 seconds. Bubbles already popped cost no pause, and
            // an empty list never gets to the division.
            co_await Seconds(BubbleDestroyTime / static_cast<float>(listed.size()));
        }
    }
    std::erase_if(AppearedBubbles, [](const auto& bubble) { return !bubble; });
}

}  // namespace game
