#pragma once

#include "engine/scene/scene_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound/sound_constants.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;

}  // namespace engine

namespace game {

class GameSoundsInfo;
class MusicManager;
class SceneSoundInfo;
struct SceneActionSounds;

/// Plays the game's effects and spoken lines by sound id, and holds the two mute switches.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    enum class MixerExposedParams { MasterVolume, MusicMasterVolume, EffectVolume };
    BOOST_DESCRIBE_NESTED_ENUM(MixerExposedParams, MasterVolume, MusicMasterVolume, EffectVolume)

    static constexpr const char* SoundsInfoPath = "Sounds/SoundData/SoundData";
    static constexpr const char* ScenesInfoPath = "Sounds/SceneSoundInfos";
    static constexpr const char* SoundMuteKey = "sound_mute";
    static constexpr const char* MusicMuteKey = "music_mute";
    static constexpr const char* DefaultSceneName = "Default";

    /// A line is dropped while another is being spoken, unless `voiceMustPlay`. An effect with `sfxGate` is dropped
    /// until the last such effect has ended. Failures are only logged.
    static void PlaySound(const std::string& actionName, bool voiceMustPlay = false, bool sfxGate = false,
                          bool unmutable = false);

    static bool IsSoundMuted() { return Instance().SoundMute; }
    static bool IsMusicMuted() { return Instance().MusicMute; }
    static void MuteSound(bool mute);
    static void MuteMusic(bool mute);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool SoundMute = false;
    bool MusicMute = false;
    std::shared_ptr<game::GameSoundsInfo> GameSoundsInfo;
    Ref<game::MusicManager> MusicManager;
    Ref<AudioSource> SfxSource;
    Ref<AudioSource> VoiceSource;
    Ref<AudioSource> MusicSource;
    std::shared_ptr<AudioMixer> SoundManagerMixer;
    std::vector<std::string> ScenesSoundAssetsName;

private:
    void LoadSoundData();
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    void SetMixerMute(MixerExposedParams parameter, bool mute);
    const SceneActionSounds* FindAction(const std::string& actionName) const;
    void Play(const std::string& actionName, bool voiceMustPlay, bool sfxGate, bool unmutable, int redrawsLeft);
    void PlaySfxSound(const std::shared_ptr<AudioClip>& clip, bool sfxGate);
    /// False if the line would repeat the last one, so that another should be drawn.
    bool PlayVoiceSound(const std::shared_ptr<AudioClip>& clip, bool voiceMustPlay, bool mayRepeat);

    std::vector<std::shared_ptr<SceneSoundInfo>> _scenesSoundInfo;
    std::shared_ptr<SceneSoundInfo> _defaultSoundsInfo;
    std::shared_ptr<SceneSoundInfo> _currentSceneSoundInfo;
    std::shared_ptr<AudioClip> _previousAudioClip;
    std::shared_ptr<AudioClip> m_LatestClip;
    float _sfxGatelength = 0;

    BOOST_DESCRIBE_CLASS(SoundManager, (Component),
                         (SoundMute, MusicMute, MusicManager, SfxSource, VoiceSource, MusicSource, SoundManagerMixer,
                          ScenesSoundAssetsName),
                         (), ())
};

}  // namespace game
