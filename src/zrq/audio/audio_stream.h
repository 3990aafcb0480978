#pragma once

#include "engine/audio/audio_source.h"
#include "zrq/basement/multicast.h"
#include "zrq/basement/safe_event.h"

namespace zrq {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class PlayingSound;

using Clip = std::shared_ptr<engine::AudioClip>;

/// One audio source of a group, free or occupied by a sound. Code outside the audio engine holds a `PlayingSound`.
class AudioStream : public engine::Object, public std::enable_shared_from_this<AudioStream> {
public:
    static constexpr const char* wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
        "conditions, the event will never be triggered.\n"
        "You can use the Onstop event that will be triggered when sound is interrupted.\n"
        "The subscription will still be successful if you are confident that you are doing.";
    /// The length of no sound: long enough to be waited for.
    static constexpr float ShortestSeconds = 0.1f;

    /// A stream that the group owns. One on a caller's source ends when it stops.
    static AudioStream& Create(Ref<engine::AudioSource> source, AudioStreamContainer& group);

    explicit operator bool() const { return static_cast<bool>(src); }

    /// Plays the request's first clip, or without `firstOnly` its whole sequence.
    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Stop();
    void Stop(float fade_duration);
    /// The natural end: the stop listeners hear of it, then those of completion.
    void CompleteStream();
    void Pause(bool pause);

    void SetVolume(float volume);
    /// Replaces the running fade, whose callback is then never called.
    void SetSmoothVolume(float duration, float target, Action<> callback);
    void OnGroupVolume(float volume);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    /// Negative for ever.
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);

    void StartSoundStopMonitor();
    void KillSoundStopMonitor() { sound_stop_monitor.Stop(); }

    bool IsSequence() const { return sequence_playing != nullptr; }
    /// For a sequence, its full length.
    float GetTimeLeft() const;
    float GetLength() const;
    bool IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const;
    Clip GetClip() const { return src ? src->Clip() : nullptr; }
    std::string GetClipName() const;
    bool IsAttachedTo(const Ref<Node>& object) const { return src && object == &src->GetNode(); }
    /// Such a stream's fades and pauses run in real time.
    bool IgnoresPause() const { return src && src->IgnoreListenerPause; }
    bool FollowsTimeScale() const;

    void LogClip(const std::string& msg, bool error = false) const;

    const Ref<engine::AudioSource> src;
    AudioStreamContainer& container;
    bool playing = false;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    Multicast<> OnComplete;      ///< When the sound ends by itself.
    SafeEvent<Action<>> OnStop;  ///< However it ends.
    std::shared_ptr<AudioSequenceStream> sequence_playing;

private:
    AudioStream(Ref<engine::AudioSource> source, AudioStreamContainer& group) : src(source), container(group) {}

    void PlaySingle(const AudioHandler& handler);
    void PlaySequence(const AudioHandler& handler);
    Routine FadeVolume(float duration, float target, Action<> callback);

    RoutineHandle sound_stop_monitor;
    RoutineHandle smooth_volume_change_action;
};

}  // namespace zrq
