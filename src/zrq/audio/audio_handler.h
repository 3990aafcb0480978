#pragma once

#include <optional>

#include "zrq/audio/playing_sound.h"
#include "zrq/core/audio_group_settings.h"

namespace zrq {

/// A request to play some clips, which is set up by chained calls and then started.
class [[nodiscard]] AudioHandler {
public:
    /// One without clips only calls back.
    explicit AudioHandler(std::vector<Clip> clips = {});
    AudioHandler(AudioHandler&&) = default;
    /// In the editor, complains if it was never started.
    ~AudioHandler();

    // These are refused while its sound plays.

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice() { return Group(AudioGroupSettings::VOICE); }
    AudioHandler& LikeMusic() { return Group(AudioGroupSettings::MUSIC); }
    /// If not allowed, a start joins the sound of the same clip that is playing in the group.
    AudioHandler& AllowDuplicate(bool allow);
    AudioHandler& IgnorePause(bool ignore);
    /// The pause before each clip; one more is the pause after the last.
    AudioHandler& Intervals(std::vector<float> seconds);
    /// Lengthens the pauses it has, or takes these if it has none.
    AudioHandler& AddIntervals(const std::vector<float>& seconds);
    AudioHandler& StartTime(float seconds);

    // These go to its sound while that plays.

    /// A negative volume means 1.
    AudioHandler& Volume(float value);
    AudioHandler& Pitch(float value);
    AudioHandler& Loop(bool value) { return Loops(value ? -1 : 0); }
    /// Passes in all; negative for ever.
    AudioHandler& Loops(int count);
    AudioHandler& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
    AudioHandler& OnComplete(Action<> action);
    AudioHandler& OnStop(Action<> action);

    AudioHandler& SetVolume(float value) { return Volume(value); }
    AudioHandler& SetLoop(bool value) { return Loop(value); }
    AudioHandler& SetPitch(float value) { return Pitch(value); }
    AudioHandler& SetIgnorePause(bool ignore) { return IgnorePause(ignore); }
    AudioHandler& SetIntervals(std::vector<float> seconds) { return Intervals(std::move(seconds)); }
    AudioHandler& SetMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) { return MixerGroup(std::move(group)); }
    /// Does nothing: a source is given to `Start`.
    AudioHandler& Source(const Ref<engine::AudioSource>&) { return *this; }
    /// The stream then stays occupied after its clip, until it is stopped.
    AudioHandler& DisableManagedStopCall();
    AudioHandler& DisableWarning();

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    bool isSoundStarted() const;
    /// Of one pass, without the pause after the last clip.
    float CalculateFullLength() const;

    /// Starts a sound each time, on a pooled source or on the one given.
    PlayingSound Start(Ref<engine::AudioSource> source = {});
    PlayingSound Play(Ref<engine::AudioSource> source = {}) { return Start(source); }
    /// Its sound, which is started unless it plays.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    PlayingSound Wait() { return Playing(); }
    /// Starts a voice line, and tells `animation_action` when talking begins and ends. Nothing if voices are muted.
    std::optional<PlayingSound> StartPhrase(const Action<bool>& animation_action = {});
    /// The seconds until its sound ends, which is started unless it plays.
    explicit operator float();

private:
    friend class AudioSequenceStream;
    friend class AudioStream;

    /// False, and logged, while its sound plays.
    bool CanChange(const std::string& name) const;
    PlayingSound InternalStart(Ref<engine::AudioSource> source);
    PlayingSound Join(PlayingSound running);

    std::vector<Clip> audio_clips;
    int stream_group_id = AudioGroupSettings::FX;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int repeats = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    float start_time = 0;
    std::vector<float> intervals;
    std::shared_ptr<engine::AudioMixerGroup> mixer_group;
    Multicast<> complete_action;
    Multicast<> stop_action;
    PlayingSound playingSound;
    std::unique_ptr<std::string> start_call_stack;  ///< In the editor, until it is started.
};

}  // namespace zrq
