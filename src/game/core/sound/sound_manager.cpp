/*
 * Turns an action name into a sound. The name is looked up in the current scene's list, then in
 * the default one, and the entry found draws a clip. An effect goes to PlaySfxSound; a spoken line
 * goes to PlayVoiceSound, which may refuse a repeat and so send Play round again. OnEnable loads
 * the data and restores both mute switches before it listens for scene changes, after which
 * OnSceneLoaded picks the list.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"
#include "game/core/sound/music_manager.h"
#include "game/core/sound/sound_data.h"

namespace game {
namespace {

constexpr float MutedDecibels = -144;
/// After this many draws of the line just spoken, it is spoken again: the entry may have no other.
constexpr int MostRedraws = 24;

}  // namespace

void SoundManager::PlaySound(const std::string& actionName, bool voiceMustPlay, bool sfxGate, bool unmutable) {
    Instance().Play(actionName, voiceMustPlay, sfxGate, unmutable, MostRedraws);
}

void SoundManager::MuteSound(bool mute) {
    Instance().SoundMute = mute;
    Preferences::SetBool(SoundMuteKey, mute);
    Instance().SetMixerMute(MixerExposedParams::EffectVolume, mute);
}

void SoundManager::MuteMusic(bool mute) {
    Instance().MusicMute = mute;
    Preferences::SetBool(MusicMuteKey, mute);
    Instance().SetMixerMute(MixerExposedParams::MusicMasterVolume, mute);
    game::MusicManager::ResetMusicTimer();
}

void SoundManager::OnEnable() {
    LoadSoundData();
    // A stored value other than 1 counts as not muted. The call also writes the preference back
    // and sets the mixer.
    MuteSound(Preferences::GetInt(SoundMuteKey) == 1);
    MuteMusic(Preferences::GetInt(MusicMuteKey) == 1);
    // On this path no scene handler is added, and the current list may stay null, which FindAction
    // allows for.
    if (_scenesSoundInfo.empty()) {
        Log::Error("SoundManager: failed to load scenes sound assets.");
        return;
    }
    _currentSceneSoundInfo = _scenesSoundInfo.front();
    SceneManager::SceneLoaded() += {this, &SoundManager::OnSceneLoaded};
}

void SoundManager::OnDisable() {
    SceneManager::SceneLoaded() -= {this, &SoundManager::OnSceneLoaded};
}

void SoundManager::Update() {
    _sfxGatelength -= Time::Delta();
}

void SoundManager::LoadSoundData() {
    // The type needs its `game::`, because the member of the same name hides it inside the class.
    GameSoundsInfo = Resources::Load<game::GameSoundsInfo>(SoundsInfoPath);
    if (!GameSoundsInfo) {
        GameSoundsInfo = std::make_shared<game::GameSoundsInfo>();  // Each sound is then reported as missing.
    }
    _scenesSoundInfo = Resources::LoadAll<SceneSoundInfo>(ScenesInfoPath);
    for (const auto& info : _scenesSoundInfo) {
        // The first list with the default name is kept, even if the data is loaded again.
        if (!_defaultSoundsInfo && info->SceneName == DefaultSceneName) {
            _defaultSoundsInfo = info;
        }
    }
}

void SoundManager::OnSceneLoaded(const Scene& scene, LoadMode) {
    MusicManager->SetMusicCathegory(scene);
    // A scene that has no list of its own leaves the previous scene's list current.
    for (const auto& info : _scenesSoundInfo) {
        if (info->SceneName == scene.Name) {
            _currentSceneSoundInfo = info;
        }
    }
}

void SoundManager::SetMixerMute(MixerExposedParams parameter, bool mute) {
    if (SoundManagerMixer) {
        SoundManagerMixer->SetParameter(EnumName(parameter), mute ? MutedDecibels : 0);
    }
}

const SceneActionSounds* SoundManager::FindAction(const std::string& actionName) const {
    for (const auto* info : {_currentSceneSoundInfo.get(), _defaultSoundsInfo.get()}) {
        if (const auto* action = info ? info->Find(actionName) : nullptr) {
            return action;
        }
    }
    return nullptr;
}

void SoundManager::Play(const std::string& actionName, bool voiceMustPlay, bool sfxGate, bool unmutable,
                        int redrawsLeft) {
    Log::Info("ACTION: " + actionName);
    if (SoundMute && !unmutable) {
        return;
    }
    const SceneActionSounds* action = FindAction(actionName);
    if (!action) {
        Log::Error("SoundManager: ACTION NOT FOUND - " + actionName + ", scene - " + SceneManager::Active().Name);
        return;
    }
    // An effect takes precedence: a spoken line is looked for only when this draw yields no
    // effect.
    if (const auto effect = action->GetSfxClip(*GameSoundsInfo)) {
        Log::Info("SFX " + effect->GetName());
        PlaySfxSound(effect, sfxGate);
        return;
    }
    const auto line = action->GetVoiceClip(*GameSoundsInfo);
    if (!line) {
        Log::Error("SoundManager: sound  not found: asset - " + _currentSceneSoundInfo->GetName() + ", action - " +
                   actionName);
        return;
    }
    Log::Info("Voice " + line->GetName());
    // The count falls from 24 to 0, so Play runs at most 25 times for one request. An entry with a
    // single id may repeat at once, as a redraw could bring nothing else.
    if (!PlayVoiceSound(line, voiceMustPlay, action->SoundIds.size() == 1 || redrawsLeft == 0)) {
        Play(actionName, voiceMustPlay, false, unmutable, redrawsLeft - 1);
    }
}

void SoundManager::PlaySfxSound(const std::shared_ptr<AudioClip>& clip, bool sfxGate) {
    // The same clip is not started again until its length has passed in real time. The gate
    // concerns gated effects alone: a 2 second one sets it to 2, and Update must bring it below
    // zero before the next is let through.
    if (clip == m_LatestClip || (sfxGate && _sfxGatelength >= 0)) {
        return;
    }
    m_LatestClip = clip;
    SfxSource->PlayOneShot(clip);
    if (sfxGate) {
        _sfxGatelength = clip->Length();
    }
    Tween::DelayedCall(GetNode(), clip->Length(), {this, [this] { m_LatestClip = nullptr; }}).SetRealTime();
}

bool SoundManager::PlayVoiceSound(const std::shared_ptr<AudioClip>& clip, bool voiceMustPlay, bool mayRepeat) {
    // A dropped line also returns true, since false would make Play draw another.
    if (VoiceSource->IsPlaying() && !voiceMustPlay) {
        return true;
    }
    VoiceSource->SetClip(clip);
    if (clip == _previousAudioClip && !mayRepeat) {
        return false;
    }
    VoiceSource->Play();
    _previousAudioClip = clip;
    return true;
}

}  // namespace game
