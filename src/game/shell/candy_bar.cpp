/*
 * Keeps the number shown in step with the candy count while enabled, and queues the shop popup on
 * a tap if that is allowed.
 */
#include "game/shell/candy_bar.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/popups/popup_manager.h"

namespace game {

void CandyBar::OnEnable() {
    CandiesController::UpdateCandiesEvent() += {this, &CandyBar::SetCount};
}

void CandyBar::OnDisable() {
    CandiesController::UpdateCandiesEvent() -= {this, &CandyBar::SetCount};
}

void CandyBar::Start() {
    // The event tells only of updates, so the first number is fetched here.
    SetCount(CandiesController::Candies());
    if (OpenPopup) {
        Button->OnClick += {this, &CandyBar::Click};
    }
}

void CandyBar::SetCount(int candies) {
    CandyCount->SetText(std::to_string(candies));
}

void CandyBar::Click() {
    // Tested again, as DisableOpenPopup may have cleared it since Start.
    if (OpenPopup) {
        PopupManager::Instance().AddParentPopupToQueue(
            [] { PopupManager::Instance().AddPopupToQueue(TPopupType::Shop, true); });
    }
}

}  // namespace game
