#pragma once

// What every stage of the laundry uses of the game's core. For source files only.

#include "engine/timing/tween.h"
#include "game/core/analytics.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/settings.h"
#include "game/core/sound/sound_manager.h"

namespace game {

/// Brings the panel in, with a hint that carries its item to the target.
inline void OfferTools(PanelType type, Ref<Node> target) {
    TipsController::ChangeMechanics(PanelController::ActivatePanel(type), target);
}

/// Takes the current panel's items out of play, and the panel away.
inline void PutToolsAway(Action<> whenGone = {}) {
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    PanelController::ReturnPanel(std::move(whenGone));
}

}  // namespace game
