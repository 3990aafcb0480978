#pragma once

#include "zrq/audio/audio_handler.h"
#include "zrq/audio/audio_stream_container.h"

namespace zrq {

/// The front of the framework's audio engine, which starts on first use:
///
///     AudioControllerBase::Play({"Hello", "||0.5", "Goodbye"}).LikeVoice().OnComplete(next).Start();
///
/// Failures are logged, never thrown.
class AudioControllerBase {
public:
    static constexpr const char* main_volume_settings_pref = "ZRQMainVolume";
    /// Among clip names, this and a number of seconds is a pause.
    static constexpr std::string_view PAUSE = "||";

    // Requests. Nothing plays until they are started.

    static AudioHandler Play(std::vector<Clip> clips);
    static AudioHandler Play(const std::vector<std::string>& names);
    static AudioHandler Play(std::initializer_list<std::string> names) { return Play(std::vector(names)); }
    static AudioHandler PlayRandom(const std::vector<Clip>& clips);
    static AudioHandler PlayRandom(const std::vector<std::string>& names);
    static AudioHandler PlayRandom(std::initializer_list<std::string> names) { return PlayRandom(std::vector(names)); }

    // These start at once, unless the clip is playing already.

    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(const Clip& clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    // The listener, and so every sound of the application.

    static void SetVolume(float volume, bool save_prefs);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted() { return GetVolume() == 0; }
    static void Pause(bool pause);
    static bool IsPaused();

    // The groups.

    static void SetSoundsVolume(float volume, bool save_prefs);
    static void SetMusicVolume(float volume, bool save_prefs);
    static void MuteAllStreams(bool mute, bool save_prefs);
    static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
    /// Whether any group can be heard.
    static bool IsEnabledSounds();
    /// Tells how many sounds of that name there were.
    static int StopSound(const std::string& snd_name, float fade_duration = 0);
    static void Release(bool leave_music);
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence);
    static Clip GetSound(const std::string& snd_name);

    /// Null, and logged, if the settings have no such group. Groups last for the run.
    static AudioStreamContainer* GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);

    /// Whether a scene switch stops all but the music and holds back new sounds; it does at first.
    static void ReleaseOnChangeScene(bool enabled);
    /// False from the moment a scene switch has darkened the screen until the next scene is half loaded.
    static bool IsValidPlay();

    static void LogMessage(const std::string& msg, bool error = false);

    static void AddMuteMusicToHiddenMenu(Node& parent);

private:
    struct State;

    static State& Started();
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);
};

/// A mark for a settings editor: the field holds a group's id. It means nothing to the running game.
struct AudioGroupIndexAttribute {};

}  // namespace zrq
