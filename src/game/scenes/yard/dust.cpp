/*
 * Spawns a random puff from `DustPrefabs` at intervals while dust is switched on, at the position
 * of the last target given.
 */
#include "game/scenes/yard/dust.h"

#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/timing/time.h"
#include "game/scenes/yard/yard_controller.h"

namespace game {

void DustAnimationController::SetDust(bool show, Ref<Node> target) {
    _showDust = show;
    _summonTarget = target ? target : _summonTarget;
}

void DustAnimationController::Update() {
    // Counts while dust is off too, so after a long enough pause the first puff comes with the
    // next update.
    _timer += Time::Delta();
    if (!_showDust || _timer <= YardSettings::Current().DustAppearDelay) {
        return;
    }
    _timer = 0;
    const auto puff = Instantiate(DustPrefabs.at(Random::Index(DustPrefabs)), Parent);
    if (_summonTarget) {
        puff->SetPosition(_summonTarget->Position());
        puff->SetRotation(Random::Range(DustAngleBig, DustAngleSmall));
    }
}

}  // namespace game
