/*
 * Adds the dialogue's controls and the voter popup to the registry as types, while RateMeOffer
 * goes in as an extension, wrapped in the attribute for scene offers.
 */
#include "game/shell/rate/register_rate.h"

#include "engine/animation/animation.h"
#include "engine/assets/registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "game/core/popups/popup_controller.h"
#include "game/shell/rate/rate_controls.h"
#include "game/shell/rate/rate_me_offer.h"

namespace game {

void RegisterRate(Registry& registry) {
    registry.Add<PanelScript, StarScript, CustomStarScript, RateButtonScript, CloseButton, TextScript, VoteButton,
                 VoterPopup>();
    registry.AddExtension(zrq::InitializeSceneOfferAttribute::For<RateMeOffer>());
}

}  // namespace game
