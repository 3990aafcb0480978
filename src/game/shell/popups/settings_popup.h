#pragma once

#include "engine/input/pointer.h"
#include "game/core/popups/popup_controller.h"

namespace game {

/// Switches the sound and the music, and chooses the language.
class SettingsPopup : public PopupController {
public:
    struct LanguageCircle {
        Ref<Node> CheckPlace;
        Ref<engine::Button> Button;
        std::string LanguageCode;

        BOOST_DESCRIBE_CLASS(LanguageCircle, (), (CheckPlace, Button, LanguageCode), (), ())
    };

    void Close(Action<> after = {}) override;
    void Start() override;

    void ChangeLanguage(const std::string& languageCode);
    void SwitchSound();
    void SwitchMusic();
    /// Moves the check mark to the current language.
    void SetCheck();

    std::vector<LanguageCircle> Languages;
    Ref<Node> Circle;  ///< The check mark.
    std::shared_ptr<Sprite> MusicOn, MusicOff, SoundOn, SoundOff;
    Ref<Image> SoundImage, MusicImage;
    Ref<Button> SoundButton, MusicButton;
    bool PausePopup = false;
    std::string CachedSceneState;  ///< The analytics category to go back to.
    std::string AnalyticsPrefix;

protected:
    virtual void AnalyzeOnOpen();
    virtual void AnalyzeOnClose();
    void EnterCategory(std::string category, std::string prefix);

    BOOST_DESCRIBE_CLASS(SettingsPopup, (PopupController),
                         (Languages, Circle, MusicOn, MusicOff, SoundOn, SoundOff, SoundImage, MusicImage, SoundButton,
                          MusicButton, PausePopup),
                         (), ())
};

/// The settings as a game shows them, with a way on and a way home.
class PausePopup : public SettingsPopup {
public:
    void Start() override;
    void Continue();

    Ref<Button> ContinueGameButton;
    Ref<Button> HomeButton;  ///< Where it leads is up to the template.

private:
    void AnalyzeOnOpen() override;
    void AnalyzeOnClose() override;

    BOOST_DESCRIBE_CLASS(PausePopup, (SettingsPopup), (ContinueGameButton, HomeButton), (), ())
};

/// Chooses a language from outside the popup's own row.
class LanguageButton : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { SettingsPopup->ChangeLanguage(LanguageCode); }

    std::string LanguageCode;
    Ref<game::SettingsPopup> SettingsPopup;

    BOOST_DESCRIBE_CLASS(LanguageButton, (Component), (LanguageCode, SettingsPopup), (), ())
};

}  // namespace game
