/*
 * Connects buttons to the mute switches and to a click sound, and keeps language pictures current.
 * Whether something is muted is held by SoundManager and not here: a tap flips it there, then
 * reads it back to choose the picture.
 */
#include "game/shell/switches.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/sound/sound_manager.h"

namespace game {

void ShowSwitchPicture(Image& image, std::shared_ptr<Sprite> picture) {
    // The new sprite goes in first, because the native size is taken from the sprite that the
    // image has by then.
    image.SetOverrideSprite(std::move(picture));
    image.SetNativeSize();
}

void MusicSoundSwitch::SwitchSound() {
    SoundManager::MuteSound(!SoundManager::IsSoundMuted());
    ShowSwitchPicture(*SoundImage, SoundManager::IsSoundMuted() ? SoundOff : SoundOn);
}

void MusicSoundSwitch::SwitchMusic() {
    SoundManager::MuteMusic(!SoundManager::IsMusicMuted());
    ShowSwitchPicture(*MusicImage, SoundManager::IsMusicMuted() ? MusicOff : MusicOn);
}

void MusicSoundSwitch::Start() {
    MusicButton->OnClick += {this, &MusicSoundSwitch::SwitchMusic};
    SoundButton->OnClick += {this, &MusicSoundSwitch::SwitchSound};
}

void ChangeLanguage::HandleEvent() {
    // Either image may be left unset, but IconsInfo is needed as soon as one of them is there.
    if (LanguageIcon) {
        LanguageIcon->SetOverrideSprite(IconsInfo->GetCurrentFlagSprite());
    }
    if (Logo) {
        Logo->SetOverrideSprite(IconsInfo->GetCurrentLogoSprite());
    }
}

void ChangeLanguage::Awake() {
    // Paired with OnDestroy and not OnDisable, which is what lets changes reach an inactive node.
    LocalizationController::OnLanguageChanged() += {this, &ChangeLanguage::HandleEvent};
    HandleEvent();
}

void ChangeLanguage::OnDestroy() {
    LocalizationController::OnLanguageChanged() -= {this, &ChangeLanguage::HandleEvent};
}

void ButtonClickSound::Start() {
    // A node without a button is left alone.
    if (const auto button = GetComponent<Button>()) {
        button->OnClick += {this, &ButtonClickSound::Click};
    }
}

void ButtonClickSound::Click() {
    SoundManager::PlaySound(SoundConstants::ButtonClickConst);
}

}  // namespace game
