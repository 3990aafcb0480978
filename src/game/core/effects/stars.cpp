/*
 * Plays star animations in a quick burst or one by one, and switches an explosion on and off by
 * time. All of it runs in routines that pause between steps, so the lists they read can change
 * while they wait.
 */
#include "game/core/effects/stars.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/system/log.h"

namespace game {

void StarExplosion::Explode() {
    if (!Animations.empty()) {
        StartRoutine(Burst());
    }
}

void StarExplosion::Start() {
    if (Animations.empty()) {
        Log::Warning("Start explosion have 0 animations", this);
    }
}

Routine StarExplosion::Burst() {
    int startedTogether = 0;
    // Walks a copy, since the list may change during the pauses.
    for (const auto& star : std::vector(StarAnimations)) {
        star->SetClip(Animations[Random::Index(Animations)]);
        star->Play();
        // The count is raised before the test, so with `SmoothSpawnCount` 15 the pause comes after
        // every 16th star.
        if (++startedTogether > SmoothSpawnCount) {
            startedTogether = 0;
            co_await Seconds(SmoothSpawnDelay);
        }
    }
    co_await NextFrame();
}

Routine StarEmitter::Emit() {
    constexpr int QuickStars = 3;
    for (int shown = 1; !StarAnimations.empty(); ++shown) {
        co_await Seconds(Random::Range(0.f, StarSpawnShortDelayBound));
        if (StarAnimations.empty()) {
            break;
        }
        // Picked after the wait and erased before the next one, so the iterator stays valid.
        // Erasing is also what keeps a star from playing twice.
        const auto star = StarAnimations.begin() + Random::Index(StarAnimations);
        (*star)->Play();
        StarAnimations.erase(star);
        if (shown > QuickStars) {
            co_await Seconds(Random::Range(0.f, StarSpawnLongDelayBound));
        }
    }
}

void ExplosionEffect::Expode(float waitTime) {
    // Both waits start now: with `waitTime` 0.3 the explosion shows at 0.3 s and hides at 1 s.
    StartRoutine(SwitchAfter(waitTime, true));
    StartRoutine(SwitchAfter(ExplosionCooldownTime, false));
}

Routine ExplosionEffect::SwitchAfter(float seconds, bool active) {
    co_await Seconds(seconds);
    Explosion->SetActive(active);
}

}  // namespace game
