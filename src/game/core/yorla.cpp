/*
 * Plays Yorla's reactions and her idle animation on one skeleton, and slides her in and out of
 * view. A reaction starts StayBusy, whose flag holds off both further reactions and the idle
 * animation.
 */
#include "game/core/yorla.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/assets/enum_names.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"
#include "game/core/settings.h"

namespace game {

void YorlAnimationController::PlayYorlaAnimation(AnimationType type) {
    // A reaction asked for in the meantime is dropped, not queued.
    if (_animationPlaying) {
        return;
    }
    const auto entry = std::ranges::find(YorlaAnimations, type, &YorlaAnimation::Type);
    if (entry == YorlaAnimations.end() || entry->Ids.empty()) {
        Log::Error("Yorla has no " + EnumName(type) + " animation.", this);
        return;
    }
    StartRoutine(StayBusy());
    Skeleton->SetAnimation(entry->Ids[Random::Index(entry->Ids)]);
}

void YorlAnimationController::MoveYorla(bool show) {
    const Vec2 target = (show ? Parent : YorlaOutsideTransform)->Position();
    // The speed setting stands where the tween takes its duration, so a larger value moves her
    // more slowly.
    Tween::Move(Yorla, target, GlobalSettings::Current().YorlaFadeSpeed).SetEase(Ease::InOutQuad);
}

void YorlAnimationController::Update() {
    _idleTimer += Time::Delta();
    // The timer runs on during a reaction. One that starts at 1 second ends at 2.5, past IdleTime,
    // so the idle animation follows at once.
    if (_idleTimer > IdleTime && !_animationPlaying) {
        Skeleton->SetAnimation("Yorla_idle1");
        _idleTimer = 0;
    }
}

Routine YorlAnimationController::StayBusy() {
    _animationPlaying = true;
    co_await Seconds(WaitAnimationDelay);
    _animationPlaying = false;
}

}  // namespace game
