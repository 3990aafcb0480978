/*
 * Puts an action behind a small sum: it draws the sum, marks the matching answer button and reacts
 * to the press. A right answer closes the popup with the stored action. A wrong one shakes it and
 * keeps the same sum, and closing by hand passes no action on.
 */
#include "game/shell/popups/parent_check_popup.h"

#include <fmt/core.h>

#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/analytics.h"
#include "game/core/effects/eye_catchers.h"

namespace game {
namespace {

void ReportCheck(const char* postfix) {
    const std::string category = AnalyticConstants::ParentalControlCategory;
    AnalyticsManager::LogNewEvent(category, category + postfix, "");
}

}  // namespace

void ParentAnswer::Awake() {
    Button->OnClick += {this, &ParentAnswer::Answer};
}

void ParentAnswer::Answer() {
    if (IsRight) {
        ReportCheck(AnalyticConstants::SucessPostfix);
        ParentCheckPopup->RightAnswer();
    } else {
        ReportCheck(AnalyticConstants::UnsucessPostfix);
        ParentCheckPopup->WrongAnswer();
    }
}

void ParentCheckPopup::Show() {
    PopupController::Show();
    ReportCheck("");
    SetAnswers();
    for (const auto& button : {ShadowButton, CloseButton}) {
        if (button) {
            button->OnClick += {this, &ParentCheckPopup::ForceClose};
        }
    }
}

void ParentCheckPopup::WrongAnswer() {
    Shake->StartShake();
}

void ParentCheckPopup::ForceClose() {
    ReportCheck(AnalyticConstants::ClosePostix);
    Close();
}

void ParentCheckPopup::SetAnswers() {
    // The upper bound of `Range` is exclusive, so results run from 2 to 9. The first term stays
    // below the result, which keeps both terms at 1 or more: a result of 7 and a first term of 3
    // give "3 + 4 = ?".
    _answerResultValue = Random::Range(LeastResult, GreatestResult + 1);
    const int firstTerm = Random::Range(1, _answerResultValue);
    bool isMarked = false;
    for (const auto& answer : Answers) {
        // Marks the first match alone, should two answers share a value, and clears a mark left
        // from an earlier sum.
        answer->IsRight = !isMarked && answer->Value == _answerResultValue;
        isMarked = isMarked || answer->IsRight;
    }
    QuestionText->SetText(fmt::format("{} + {} = ?", firstTerm, _answerResultValue - firstTerm));
}

}  // namespace game
