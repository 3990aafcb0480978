#pragma once

#include "zrq/audio/audio_controller_base.h"
#include "zrq/core/localization/localization_manager.h"

namespace zrq {

class LanguageAudio {
public:
    static LocalizationStorage::Clip GetSoundByName(const std::string& name, bool /*multilanguage*/) {
        return LocalizationManager::GetSound(name);
    }
};

/// What the framework's tools may ask of the audio engine.
class AudioCoreBridge {
public:
    /// Makes every group's pitch follow the time scale, or stop following it. It fails in silence.
    static void ChangeHandleTimeScaleForAudio(bool handle) noexcept {
        try {
            for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) {
                group->SetHandleTimeScale(handle);
            }
        } catch (const std::exception&) {
        }
    }
};

}  // namespace zrq
