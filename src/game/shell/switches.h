#pragma once

#include "game/core/prelude.h"

namespace game {

class LocalizationInfo;

/// Gives a switch's image that picture, at the picture's own size.
void ShowSwitchPicture(Image& image, std::shared_ptr<Sprite> picture);

/// Two buttons that mute the sound and the music. Their pictures are the scene's until the first tap.
class MusicSoundSwitch : public Component {
public:
    void SwitchSound();
    void SwitchMusic();
    /// Hides the panel if it is showing.
    void OpenSettings() { SettingsPopup->SetActive(!SettingsPopup->IsActiveSelf()); }
    void CloseSettings() { SettingsPopup->SetActive(false); }

    void Start() override;

    Ref<Node> SettingsPopup;
    std::shared_ptr<Sprite> MusicOn, MusicOff, SoundOn, SoundOff;
    Ref<Image> SoundImage, MusicImage;
    Ref<Button> SoundButton, MusicButton;

    BOOST_DESCRIBE_CLASS(MusicSoundSwitch, (Component),
                         (SettingsPopup, MusicOn, MusicOff, SoundOn, SoundOff, SoundImage, MusicImage, SoundButton,
                          MusicButton, OpenSettings, CloseSettings),
                         (), ())
};

/// Keeps a flag, a logo or both in the game's language, also while its node is inactive.
class ChangeLanguage : public Component {
public:
    void HandleEvent();

    void Awake() override;
    void Start() override { HandleEvent(); }
    void OnDestroy() override;

    std::shared_ptr<LocalizationInfo> IconsInfo;
    Ref<Image> LanguageIcon;
    Ref<Image> Logo;

    BOOST_DESCRIBE_CLASS(ChangeLanguage, (Component), (IconsInfo, LanguageIcon, Logo), (), ())
};

/// Makes the button on its node click.
class ButtonClickSound : public Component {
public:
    void Start() override;
    void Click();

    BOOST_DESCRIBE_CLASS(ButtonClickSound, (Component), (Click), (), ())
};

}  // namespace game
