/*
 * Ends a game: the stars burst first, the panel and the candy count follow after a delay, and
 * closing switches to the scene that the table gives for the current one. `Show` therefore returns
 * before the panel is up. The end, the confirmation and a restart are reported under the current
 * scene's category.
 */
#include "game/shell/popups/congrats_popup.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/effects/stars.h"
#include "game/core/scene_loader.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/popups/popup_buttons.h"
#include "game/shell/report.h"

namespace game {
namespace {

/// Which scene follows which. The chores end at the choice of games; the mini-games go round.
constexpr std::pair<Scenes, Scenes> SceneChain[] = {
    {Scenes::Room, Scenes::Loundry},
    {Scenes::Loundry, Scenes::Yard},
    {Scenes::Yard, Scenes::ChooseGame},
    {Scenes::CleanDirtItemsMinigame, Scenes::ChooseItemMinigame},
    {Scenes::ChooseItemMinigame, Scenes::WashClothMinigame},
    {Scenes::WashClothMinigame, Scenes::FindTraceMinigame},
    {Scenes::FindTraceMinigame, Scenes::MatchItemsMinigame},
    {Scenes::MatchItemsMinigame, Scenes::CleanDirtItemsMinigame},
};

void ReportEnding(const char* postfix) {
    ReportAction(AnalyticsGameUtil::GetCurrentSceneCategory() + postfix);
}

}  // namespace

void CongratsPopup::Show() {
    ReportEnding(AnalyticConstants::GameEndPostix);
    StartRoutine(Appear());
}

Routine CongratsPopup::Appear() {
    ExplodeStars();
    co_await Seconds(StarsDelay);
    Panel->SetActive(true);
    RestartButton->Button->OnClick += {this, &CongratsPopup::RestartAnalyze};
    // Sets the present count directly; the event brings the later ones until `OnDisable`
    // unsubscribes.
    SetCandies(CandiesController::Candies());
    CandiesController::UpdateCandiesEvent() += {this, &CongratsPopup::SetCandies};
    SoundManager::PlaySound(SoundConstants::CongratsAppearConst);
    SoundManager::PlaySound(SoundConstants::CongratsAppearSfxConst);
    PopupController::Show();
}

void CongratsPopup::Close(Action<> after) {
    // Without this check a second close would report and switch scenes again.
    if (IsClosing()) {
        return;
    }
    ReportEnding(AnalyticConstants::GameConfirmPostix);
    PopupController::Close(std::move(after));
    // The loop does not stop at a match, so a scene must stand on the left of the table just once.
    // From `Yard` the child goes on to `ChooseGame`; in a scene without an entry the popup merely
    // closes.
    for (const auto& [scene, next] : SceneChain) {
        if (scene == SceneLoader::GetCurrentScene()) {
            SceneLoader::SwitchToScene(next);
        }
    }
}

void CongratsPopup::SetCandies(int candies) {
    CandyValue->SetText(std::to_string(candies));
}

void CongratsPopup::ExplodeStars() {
    // The stars hang from `PopupPlace` and not from `Panel`, so they do not depend on the panel
    // being active yet.
    Instantiate(ExplosionTemplate, PopupManager::Instance().PopupPlace)->GetComponent<StarExplosion>()->Explode();
}

// Adds the report alone; `RestartButton` restarts the game through its own listener.
void CongratsPopup::RestartAnalyze() {
    ReportEnding(AnalyticConstants::GameRestartPostix);
}

void CongratsPopup::OnDisable() {
    CandiesController::UpdateCandiesEvent() -= {this, &CongratsPopup::SetCandies};
}

}  // namespace game
