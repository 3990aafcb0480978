/*
 * Ties a toggle to the listener's volume, the vibration setting or one group's mute. Enabling
 * reads that target into the toggle, and a change of the toggle writes it back; a flag keeps the
 * first from triggering the second. The button click is separate: it plays the project's sound and
 * vibrates.
 */
#include "zrq/audio/audio_controls.h"

#include "engine/system/application.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/audio/vibration.h"
#include "zrq/core/settings.h"

namespace zrq {
namespace {

constexpr std::int64_t ClickVibrationMilliseconds = 20;

}  // namespace

void AudioToggle::Awake() {
    if (ToggleType == Toggles::MusicDeprecated ||
        (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(engine::Application::GetPlatform()))) {
        GetNode().SetActive(false);
    } else {
        ToggleButton::Awake();
    }
}

void AudioToggle::SetValues() {
    // Must be false before `SetToggle`: a change reported during that call would otherwise be
    // written back to the target.
    active = false;
    if (toggle) {
        SetToggle(IsSilenced());
    }
    active = true;
}

bool AudioToggle::IsSilenced() const {
    if (ToggleType == Toggles::Sounds) {
        return AudioControllerBase::IsMuted();
    }
    if (ToggleType == Toggles::Vibro) {
        return !Vibration::IsEnabled();
    }
    const AudioStreamContainer* group = Group();
    // A group that can't be found shows as not silenced.
    return group && group->IsMuted();
}

void AudioToggle::OnValueChanged(bool on) {
    if (!active) {
        return;
    }
    if (ToggleType == Toggles::Sounds) {
        AudioControllerBase::Mute(on, true);
    } else if (ToggleType == Toggles::Vibro) {
        // On means silenced, while the setting means enabled, hence the negation.
        Vibration::SetEnabled(!on, true);
    } else if (AudioStreamContainer* group = Group()) {
        group->Mute(on, false);
    }
}

AudioStreamContainer* AudioToggle::Group() const {
    switch (ToggleType) {
        case Toggles::FX:
            return AudioControllerBase::GetGroup(AudioGroupSettings::FX);
        case Toggles::Music:
            return AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC);
        case Toggles::Voice:
            return AudioControllerBase::GetGroup(AudioGroupSettings::VOICE);
        default:
            return nullptr;
    }
}

void ButtonClickSound::Play() {
    AudioControllerBase::Play({ZRQSettings::settings().click_btn_sound}).IgnorePause(true).Start();
    Vibration::Vibrate(ClickVibrationMilliseconds);
}

}  // namespace zrq
