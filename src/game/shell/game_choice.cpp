/*
 * Wires the buttons of the game tiles to `LoadScene`, either straight from a press or by way of
 * the parent popup and a rewarded video, and gives the idle hint its target and sound. The tiles
 * attach their own listeners in `Awake` and do not call the base class's version.
 */
#include "game/shell/game_choice.h"

#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/sound/sound_manager.h"
#include "zrq/ads/ads_manager.h"

namespace game {

std::string GameStart::GetHelpSoundId() const {
    return Random::Value() > TipSoundChance ? HelpSoundId : SoundConstants::IdleThumbConst;
}

void GameStart::Awake() {
    PlayButtons->OnClick += {this, &GameStart::LoadScene};
    if (AdsButtons) {
        const Action<> offer(this, &GameStart::OfferVideo);
        AdsButtons->OnClick += [offer] { PopupManager::Instance().AddParentPopupToQueue(offer); };
    }
}

void GameStart::OfferVideo() {
    zrq::AdsManager::ShowRewardedVideoAd();
    zrq::AdsManager::OnRewardedComplete() += {this, &GameStart::OnVideoComplete};
}

void GameStart::OnVideoComplete() {
    // Unsubscribes before leaving, so that a later reward does not load this tile's scene again.
    zrq::AdsManager::OnRewardedComplete() -= {this, &GameStart::OnVideoComplete};
    LoadScene();
}

void StartMinigameButton::Awake() {
    for (const auto& button : ShowAdsPlayButtons) {
        button->OnClick += {this, &StartMinigameButton::LoadScene};
    }
}

void ChooseGameController::Start() {
    SoundManager::PlaySound(SoundConstants::ChooseGameOpenedConst);
    // Guards the calls to `back()`, which is undefined on an empty vector.
    if (Games.empty()) {
        Log::Error("Can't find game in Games list.", this);
        return;
    }
    TipsController::ChangeMechanics(Games.back()->ObjectRect, Games.back()->GetHelpSoundId());
}

}  // namespace game
