#pragma once

#include "engine/input/pointer.h"
#include "game/core/prelude.h"

namespace game {

class Choice;

class IRightAnswer {
public:
    virtual ~IRightAnswer() = default;

    /// What follows a right pick.
    virtual Routine RightAnswer() = 0;
};

class IChoiceController {
public:
    virtual ~IChoiceController() = default;

    /// An answer was tapped, right or wrong.
    virtual void MakeChoice(Ref<Choice> tap) = 0;
};

/// One of the pictures that the child picks from.
class Choice : public Component, public IPointerDownHandler {
public:
    static constexpr float HideIconsDelay = 1.5f;

    /// Shows the tick or the cross for a while, unless one of them is showing.
    void SetChoiceIcon(bool right);
    Routine HideIcons(float time);

    void OnPointerDown(const PointerEvent& event) override;

    Ref<Component> RightAnswerInstance;       ///< An `IRightAnswer`.
    Ref<Component> ChoiceControllerInstance;  ///< An `IChoiceController`.
    Ref<engine::Image> Image;
    Ref<Node> LayoutRect;
    bool RightChoice = false;
    Ref<Node> WrongIcon;
    Ref<Node> RightIcon;
    bool IsLocked = false;

private:
    void Reward();
    void Refuse();

    BOOST_DESCRIBE_CLASS(Choice, (Component), (Image, LayoutRect, RightChoice, WrongIcon, RightIcon, IsLocked), (), ())
};

}  // namespace game
