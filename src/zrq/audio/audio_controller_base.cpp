/*
 * Holds the run's sound groups and whether new sounds may start, and restores the listener's saved
 * volume. Names are resolved to clips and wrapped in a request, which asks back here for
 * permission and its group when it is started. Scene loader events drive the permission: a
 * darkened screen releases all but the music-like groups and withdraws it, and load progress gives
 * it back. The state is built on first use, before the listener or a group is touched.
 */
#include "zrq/audio/audio_controller_base.h"

#include <deque>

#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/core/canvas_constructor.h"
#include "zrq/core/localization/localization_manager.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

namespace {

// Ads are muted below this, though `IsMuted` needs exactly 0: at 0.005 the ads are silent while
// the game still counts as unmuted.
constexpr float QuietestAudibleVolume = 0.01f;

/// 0 unless the whole text is a number.
float ParseSeconds(const std::string& text) {
    // The second read must fail, which shows that nothing but blanks is left: "0.5" and "0.5 "
    // give 0.5, "0.5s" gives 0.
    std::istringstream stream(text);
    float seconds = 0;
    char rest = 0;
    return stream >> seconds && !(stream >> rest) ? seconds : 0;
}

template <class T>
std::vector<T> OneOf(const std::vector<T>& list) {
    // An empty list goes on unchanged, so that `Play` logs it and no index into nothing is drawn.
    return list.empty() ? list : std::vector<T>{list[Random::Index(list)]};
}

PlayingSound StartOnce(AudioHandler request, int group, float volume, bool loop) {
    return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

struct AudioControllerBase::State {
    State() {
        const float volume = Preferences::GetFloat(main_volume_settings_pref, 1);
        AudioListener::SetVolume(volume);
        AudioListener::SetPaused(false);
        AdsInterop::SetMuteSounds(volume < QuietestAudibleVolume);
        for (const AudioGroupSettings& group : ZRQSettings::settings().audio_groups) {
            // The size before the insertion is the new group's index, so the first group gets the
            // default name for 0.
            groups.emplace_back(group, AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())));
        }
        SceneLoaderBase::OnScreenObscured() += &OnSceneTransitionStart;
        SceneLoaderBase::OnLoadProgressChange() += &OnSceneLoadProgressChange;
    }

    // A deque, because appending to it doesn't move its elements, and callers keep pointers to
    // groups.
    std::deque<AudioStreamContainer> groups;
    bool valid_play = true;
    bool ReleasesOnChangeScene = true;
    std::string logTag = Utils::isEditor() ? "<color=#9200E1><b>Audio ► </b></color>" : "Audio ► ";
};

AudioControllerBase::State& AudioControllerBase::Started() {
    return RunState<State>();
}

AudioHandler AudioControllerBase::Play(std::vector<Clip> clips) {
    Started();
    // Logged but not refused: the returned request has no clips, and starting it just runs its
    // callbacks later.
    if (clips.empty()) {
        LogMessage("ArgumentNull - AudioClips can not be empty!", true);
    }
    return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names) {
    if (names.empty()) {
        LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
        return AudioHandler();
    }
    if (names.size() == 1) {
        const Clip clip = GetSound(names.front());
        return clip ? AudioHandler({clip}) : AudioHandler();
    }

    std::vector<Clip> clips;
    std::vector<float> intervals;
    float pause = 0;
    for (const std::string& name : names) {
        // Pauses add up until a clip is found, even across a name without one: A, "||1", a missing
        // name, "||2", B gives the intervals 0 and 3.
        if (name.starts_with(PAUSE)) {
            pause += ParseSeconds(name.substr(PAUSE.size()));
        } else if (const Clip clip = GetSound(name)) {
            clips.push_back(clip);
            intervals.push_back(std::exchange(pause, 0));
        }
    }
    if (clips.empty()) {
        LogMessage("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(names), true);
        return AudioHandler();
    }
    // A pause left over follows the last clip, which makes `intervals` one longer than the list of
    // clips.
    if (pause > 0) {
        intervals.push_back(pause);
    }
    AudioHandler request(std::move(clips));
    // The list is never empty here, so even a single clip that was found plays as a sequence.
    request.Intervals(std::move(intervals));
    return request;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<Clip>& clips) {
    return Play(OneOf(clips));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& names) {
    return Play(OneOf(names));
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return StartOnce(Play({name}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const Clip& clip, float volume, bool loop) {
    return StartOnce(Play(std::vector{clip}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    return StartOnce(Play({snd_name}), AudioGroupSettings::VOICE, volume_override, loop);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // Must precede the change: building the state loads the saved volume and unpauses, and on
    // first use would overwrite a value set earlier.
    Started();
    AudioListener::SetVolume(volume);
    // An unsaved change leaves the ads' muting as it was, in step with the stored volume.
    if (save_prefs) {
        Preferences::SetFloat(main_volume_settings_pref, volume);
        AdsInterop::SetMuteSounds(volume < QuietestAudibleVolume);
    }
}

float AudioControllerBase::GetVolume() {
    Started();
    return AudioListener::Volume();
}

void AudioControllerBase::Pause(bool pause) {
    Started();
    AudioListener::SetPaused(pause);
}

bool AudioControllerBase::IsPaused() {
    Started();
    return AudioListener::IsPaused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(false)) {
        group->SetVolume(volume, save_prefs);
    }
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) {
        group->SetVolume(volume, save_prefs);
    }
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer& group : Started().groups) {
        group.Mute(mute, save_prefs);
    }
}

bool AudioControllerBase::IsEnabledSounds() {
    // Needs both a nonzero listener volume and an unmuted group; with no groups at all, `all_of`
    // is true and the answer is false.
    return !IsMuted() && !std::ranges::all_of(Started().groups, &AudioStreamContainer::IsMuted);
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int count = 0;
    for (AudioStreamContainer& group : Started().groups) {
        count += group.StopSound(snd_name, fade_duration);
    }
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) {
        group->Release();
    }
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(Started().groups, [&](const AudioStreamContainer& group) {
        return group.IsSoundPlaying(snd_name, searchInWholeSequence);
    });
}

Clip AudioControllerBase::GetSound(const std::string& snd_name) {
    Started();
    return LocalizationManager::GetSound(snd_name);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    auto& groups = Started().groups;
    if (index < 0 || index >= std::ssize(groups)) {
        Utils::LogException(std::out_of_range("there is no group " + std::to_string(index)),
                            "Audio Groups are not initialized!");
        return nullptr;
    }
    return &groups[index];
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    std::vector<AudioStreamContainer*> all;
    for (AudioStreamContainer& group : Started().groups) {
        all.push_back(&group);
    }
    return all;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    auto groups = GetGroups();
    std::erase_if(groups, [=](const AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
    return groups;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    Started().ReleasesOnChangeScene = enabled;
    // Removed first so that enabling twice doesn't release twice; the state's constructor has
    // already subscribed it once.
    SceneLoaderBase::OnScreenObscured() -= &OnSceneTransitionStart;
    if (enabled) {
        SceneLoaderBase::OnScreenObscured() += &OnSceneTransitionStart;
    }
}

bool AudioControllerBase::IsValidPlay() {
    bool& valid_play = Started().valid_play;
    // Asking can also change the answer: once no level is loading, sounds are let through again,
    // even if no progress above one half was reported.
    valid_play = valid_play || !SceneLoaderBase::IsLoadingLevel();
    return valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
    Release(true);
    Started().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    State& state = Started();
    // 0.5 still holds sounds back and 0.51 lets them start; with releasing turned off, every
    // report lets them start.
    state.valid_play = percent > 0.5f || !state.ReleasesOnChangeScene;
}

void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
    const std::string& logTag = Started().logTag;
    if (error) {
        Log::Error(logTag + msg);
    } else if (ZRQSettings::settings().audio_controller_debug) {
        Log::Info(logTag + msg);
    }
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Node& parent) {
    // This toggle is on while the music group is unmuted, the reverse of `AudioToggle`; without a
    // music group the menu gets no toggle.
    if (AudioStreamContainer* music = GetGroup(AudioGroupSettings::MUSIC)) {
        CanvasConstructor::AddToggle(
            parent, "Enable Music", !music->IsMuted(),
            [music](CanvasConstructor::ChangeToggle&, bool enabled) { music->Mute(!enabled, false); });
    }
}

}  // namespace zrq
