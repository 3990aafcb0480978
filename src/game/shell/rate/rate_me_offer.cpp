/*
 * Puts the rate dialogue between two scenes. OnShow subscribes to the module's closing event and
 * marks the dialogue as shown, and the answer leads to OnDialogueClosed, which completes the
 * offer. RateMeOffer adds the list of scenes and its own count of departures.
 */
#include "game/shell/rate/rate_me_offer.h"

#include "engine/system/application.h"
#include "game/core/scenes.h"
#include "game/shell/rate/rate_me_module.h"
#include "zrq/basement/utils.h"

namespace game {

bool RataMeBaseOffer::IsEmpty() {
    return (!Application::IsMobile() && !Application::IsEditor()) || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

zrq::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    // Still listening if the last dialogue was left some other way than by an answer.
    RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnDialogueClosed};
    RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnDialogueClosed};
    // Forced, so neither the interval, the network nor the earlier answers can refuse it here.
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnDialogueClosed(bool /*positive*/) {
    // Unsubscribes first, so that a further closing event can't complete the offer twice.
    RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnDialogueClosed};
    OnComplete();
}

RateMeOffer::RateMeOffer() {
    using enum Scenes;
    for (const Scenes scene : {ChooseItemMinigame, CleanDirtItemsMinigame, FindTraceMinigame, MatchItemsMinigame,
                               WashClothMinigame, Room, Yard, Loundry}) {
        zrq::Utils::Add(rate_me_after_end, scene);
    }
}

std::string RateMeOffer::OfferScene() const {
    return EnumName(Scenes::RateMeScene);
}

bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    if (!rate_me_after_end.contains(current_scene)) {
        return false;
    }
    // Asking changes the answer: leaving Room, Yard and Room gives 1, 2 and 3, and only the third
    // call returns true. Calls for unlisted scenes don't count.
    ++rate_us_counter;
    return rate_us_counter == 3 || rate_us_counter == 7;
}

}  // namespace game
