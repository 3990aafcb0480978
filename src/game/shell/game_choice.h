#pragma once

#include "game/shell/navigation.h"

namespace game {

/// A game's tile. Its play button starts the game, and so does its video button once the video is granted.
class GameStart : public NavigationButton {
public:
    static constexpr float TipSoundChance = 0.5f;

    /// The tile's own line or the general one, drawn anew each time.
    std::string GetHelpSoundId() const;

    void Awake() override;

    Ref<Node> ObjectRect;  ///< Where the idle hint taps.
    std::string HelpSoundId;
    Ref<engine::Button> PlayButtons;
    Ref<engine::Button> AdsButtons;  ///< May be empty.

private:
    void OfferVideo();
    void OnVideoComplete();

    BOOST_DESCRIBE_CLASS(GameStart, (NavigationButton), (ObjectRect, HelpSoundId, PlayButtons, AdsButtons), (), ())
};

/// A tile that any of several buttons starts.
class StartMinigameButton : public NavigationButton {
public:
    void Awake() override;

    std::vector<Ref<engine::Button>> ShowAdsPlayButtons;

    BOOST_DESCRIBE_CLASS(StartMinigameButton, (NavigationButton), (ShowAdsPlayButtons), (), ())
};

/// Greets the child on the choice of games, and points the idle hint at the last of `Games`.
class ChooseGameController : public SceneSingleton<ChooseGameController> {
public:
    void Start() override;

    std::vector<Ref<GameStart>> Games;

    BOOST_DESCRIBE_CLASS(ChooseGameController, (Component), (Games), (), ())
};

}  // namespace game
