#pragma once

#include "zrq/audio/audio_stream.h"

namespace zrq {

/// The handle of a running sound; its copies are the same handle. Once the sound has stopped it is empty for good: its
/// setters do nothing and its getters give neutral values. A routine can `co_await` it.
class PlayingSound {
public:
    PlayingSound() = default;
    /// Empty unless the stream is playing.
    explicit PlayingSound(AudioStream& stream);
    static PlayingSound Empty() { return {}; }

    /// Whether it is attached to a stream.
    explicit operator bool() const { return Stream() != nullptr; }
    /// Lets go of the sound, which plays on.
    void Dispose();

    /// On an empty handle these two call back in the next frame.
    PlayingSound& OnComplete(Action<> action);
    PlayingSound& OnStop(Action<> action);

    /// A negative volume means 1.
    PlayingSound& Volume(float volume);
    PlayingSound& FadeVolume(float target, float duration, Action<> callback = {});
    PlayingSound& Pitch(float pitch);
    PlayingSound& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
    PlayingSound& Mute(bool mute);
    PlayingSound& Loops(int repetitions);
    PlayingSound& Loop(bool loop) { return Loops(loop ? -1 : 0); }
    PlayingSound& Time(float seconds);
    PlayingSound& Pause(bool pause);
    void Stop();
    void Stop(float fade_duration);

    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsSequence() const;
    float Volume() const;
    float Pitch() const;
    bool Mute() const;
    bool IgnoreListenerPause() const;
    std::shared_ptr<engine::AudioMixerGroup> MixerGroup() const;
    zrq::Clip Clip() const;
    float Time() const;
    bool Loop() const { return Loops() < 0; }
    int Loops() const;
    float TimeLeft() const;
    explicit operator float() const { return TimeLeft(); }
    float Length() const;
    /// Empty unless the source is the group's own.
    Ref<engine::AudioSource> TryGetSource() const;

    /// Whether a routine must go on waiting: while the sound lasts, and after it while no sound may start.
    bool MoveNext() const;
    void Reset() const {}
    PlayingSound Wait() const { return *this; }
    engine::Wait operator co_await() const;

    /// All empty handles are equal, though not by `Equals`.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    bool Equals(const PlayingSound& other) const { return Stream() && *this == other; }
    std::int32_t GetHashCode() const;

    bool allowWarnings = false;  ///< Set once it has had a sound.

private:
    friend class AudioHandler;
    struct Link;

    AudioStream* Stream() const;
    /// `Stream`, with a line in the debug log if there is none.
    AudioStream* Access() const;
    engine::AudioSource* Source() const;

    std::shared_ptr<Link> m_Link;
};

}  // namespace zrq
