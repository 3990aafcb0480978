#pragma once

#include "game/core/popups/popup_controller.h"

namespace engine {
class Text;
}

namespace game {

class ParentCheckPopup;
class Shake;

/// One of the parent check's answer buttons.
class ParentAnswer : public Component {
public:
    void Awake() override;
    void Answer();

    bool IsRight = false;
    Ref<engine::Button> Button;
    Ref<game::ParentCheckPopup> ParentCheckPopup;
    Ref<Text> AnswerText;
    int Value = 0;

    BOOST_DESCRIBE_CLASS(ParentAnswer, (Component), (IsRight, Button, ParentCheckPopup, AnswerText, Value), (), ())
};

/// Asks for a small sum, which a grown-up can do and a small child can't.
class ParentCheckPopup : public PopupController {
public:
    struct ParentShowInfo {
        Action<> SuccessAction;
    };

    /// The results that `Answers` must cover.
    static constexpr int LeastResult = 2;
    static constexpr int GreatestResult = 9;

    void Show() override;
    /// Runs after a right answer, once the popup has closed.
    void SetSucessAction(Action<> action) { _successAction = std::move(action); }
    void RightAnswer() { Close(_successAction); }
    void WrongAnswer();
    void ForceClose();
    /// Draws a new sum.
    void SetAnswers();

    std::vector<Ref<ParentAnswer>> Answers;
    Ref<Text> QuestionText;
    Ref<game::Shake> Shake;

private:
    int _answerResultValue = 0;
    Action<> _successAction;

    BOOST_DESCRIBE_CLASS(ParentCheckPopup, (PopupController), (Answers, QuestionText, Shake), (), ())
};

}  // namespace game
