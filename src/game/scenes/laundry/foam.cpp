/*
 * Grows and shrinks foam a touch at a time. `StepFoam` finds the bubble that a tool touched, has
 * it `Change` by one step and drops it from the list when its run is done, so the list holds what
 * is left to do. Step counts and timing come from `LoundrySettings`, without which `Current`
 * throws.
 */
#include "game/scenes/laundry/foam.h"

#include <algorithm>

#include "engine/collision/collider.h"
#include "engine/ui/image.h"
#include "game/core/game_context.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"

namespace game {

const LoundrySettings& LoundrySettings::Current() {
    const auto settings = GameContext::GetSettings<LoundrySettings>();
    if (!settings) {
        throw EmptyReference(typeid(LoundrySettings));
    }
    return *settings;
}

bool BubbleStruct::Change(bool grow) {
    if (std::exchange(Blocked, true)) {
        return false;
    }
    ProgressController::Instance().SetProgress(true);
    const auto& settings = LoundrySettings::Current();
    const int steps = grow ? settings.BubbleGrowSteps : settings.BubbleDecreaseSteps;
    // With 4 growing steps the scale goes 0.25, 0.5, 0.75, 1, and the fourth call returns true.
    // The floor matters when a barely grown bubble is rinsed: 0.25 less a step of 0.5 gives 0, not
    // -0.25.
    _scale = std::max(0.f, _scale + (grow ? 1.f : -1.f) / static_cast<float>(steps));
    if (grow) {
        Tween::Fade(LayoutRect, _scale, settings.BubbleGrowBlockTime).SetEase(Ease::InOutQuad);
    }
    const auto unblock = [this] { Blocked = false; };
    Tween::Scale(LayoutRect, _scale, settings.BubbleGrowBlockTime).SetEase(Ease::InOutQuad).OnComplete({this, unblock});
    return ++Step == steps;
}

void BubbleStruct::SetColor(Color color) {
    Image->SetColor(color.WithAlpha(1));
}

void BubbleStruct::Disappear() {
    const float seconds = LoundrySettings::Current().BubbleGrowBlockTime;
    Tween::Fade(LayoutRect, 0, seconds).SetEase(Ease::InOutQuad);
    Tween::Scale(LayoutRect, 0, seconds).SetEase(Ease::InOutQuad);
}

bool StepFoam(BubbleList& targets, const Collider& other, BowlWashStage stage, Color tint, const std::string& sound) {
    const auto touched =
        std::ranges::find_if(targets, [&](const auto& bubble) { return bubble && bubble->Collider.Get() == &other; });
    if (touched == targets.end()) {
        return false;
    }
    if (!sound.empty()) {
        SoundManager::PlaySound(sound, false, true);
    }
    const bool grows = stage != BowlWashStage::Shower;
    if (grows) {
        (*touched)->SetColor(tint);
    }
    // False also for a bubble that is still blocked, although it has had its sound and tint.
    if (!(*touched)->Change(grows)) {
        return false;
    }
    targets.erase(touched);
    return true;
}

}  // namespace game
