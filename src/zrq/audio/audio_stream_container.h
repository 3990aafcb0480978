#pragma once

#include <optional>

#include "zrq/audio/playing_sound.h"
#include "zrq/core/audio_group_settings.h"

namespace zrq {

/// An audio group: a pool of streams with one volume and mute. The pool grows as needed and never shrinks.
class AudioStreamContainer : public engine::Object {
public:
    /// The group's name follows each of these.
    static constexpr const char* settings_volume_pref = "zrqgroupvolume";
    static constexpr const char* settings_muted_pref = "zrqgroupmuted";

    /// Lets a player outside the engine add its own sounds of that name to the counter. An empty name means all.
    using CounterCallback = Multicast<const std::string&, int&>;

    AudioStreamContainer(const AudioGroupSettings& settings, std::string name);

    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool IsMuted() const { return mute; }
    void Mute(bool param, bool save_prefs);

    float Volume() const { return volume; }
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    void SetVolume(float value, bool save_prefs = false);
    /// Fades in steps, in real time.
    void SetVolume(float value, float duration, bool save_prefs);

    /// Whether a new sound stops the others.
    bool Solo() const { return solo_playing; }
    void SetSolo(bool solo) { solo_playing = solo; }
    /// Whether pitch follows the time scale.
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool handle);

    /// Tells how many sounds of that name there were.
    int StopSound(const std::string& snd_name, float fade_duration);
    void StopSounds(float fade_duration);
    void Release() { StopSounds(0); }

    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const;
    bool IsSoundPlayingAny() const;
    std::optional<PlayingSound> GetPlaying(const std::string& snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;

    // For requests and streams.

    /// Makes way for a new sound in a solo group.
    void OnPrepareNewSound();
    /// A free stream of the pool, or a new one.
    AudioStream& GetEmpty();
    void BindStream(std::shared_ptr<AudioStream> stream) { elements.push_back(std::move(stream)); }
    void UnbindStream(const AudioStream& stream);
    /// Whether the stream's source is the group's own rather than a caller's.
    bool IsPooled(const AudioStream& stream) const { return stream.IsAttachedTo(src_parent); }

    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    Multicast<float> OnGroupVolumeChanged;  ///< With the multiplier applied.
    SafeEvent<Action<bool>> OnGroupMuted;

private:
    /// A copy to walk, since a stream that stops may leave the pool and its listeners may start others.
    std::vector<std::shared_ptr<AudioStream>> PlayingStreams() const;
    AudioStream* FindPlaying(const std::string& snd_name, bool searchInWholeSequence) const;
    /// The counter after the outside players have added to it.
    int Ask(const CounterCallback& players, const std::string& snd_name, int counter) const;
    void SaveVolume(float value) const;
    void SpreadVolume(float value) const;
    Routine FadeVolume(float target, float duration);
    void ReportTooManyStreams() const;

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Ref<Node> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume;
    bool handle_time_scale = false;
    bool mute;
    bool solo_playing;
    RoutineHandle fadeVolumeAction;
};

}  // namespace zrq
