#pragma once

#include "game/core/popups/popup_controller.h"

namespace engine {
class Text;
}

namespace game {

class RestartButton;

/// Ends every game with a burst of stars and the candy count. Closing it leads on to the next game.
class CongratsPopup : public PopupController {
public:
    static constexpr float StarsDelay = 0.5f;
    static constexpr float CongratsCloseDelay = 6;

    /// The panel, and all that showing a popup means, follow the stars by `StarsDelay`.
    void Show() override;
    void Close(Action<> after = {}) override;
    void SetCandies(int candies);
    void ExplodeStars();
    void RestartAnalyze();

    void OnDisable() override;

    Ref<Node> Panel;
    Ref<Text> CandyValue;
    std::shared_ptr<Template> ExplosionTemplate;
    Ref<game::RestartButton> RestartButton;

private:
    Routine Appear();

    BOOST_DESCRIBE_CLASS(CongratsPopup, (PopupController), (Panel, CandyValue, ExplosionTemplate, RestartButton), (),
                         ())
};

}  // namespace game
