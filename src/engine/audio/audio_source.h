#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. It runs in real time, whatever the time scale, and
/// stops when it is disabled.
class AudioSource : public Component {
public:
    float Volume = 1;  ///< From 0 to 1.
    float Pitch = 1;   ///< The speed; at zero or less the sound stands still.
    bool Mute = false;
    bool Loop = false;
    bool PlayOnAwake = false;
    bool IgnoreListenerPause = false;
    std::shared_ptr<AudioMixerGroup> OutputGroup;

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Stops the clip before it, unless it is the same.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip from its beginning, or from where `SetPosition` has just put it.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Holds what is playing until `Resume`, or until something new is played.
    void Pause();
    void Resume() { m_IsPaused = false; }

    /// Whether the clip or a one-shot is under way and not held by `Pause`. The listener's pause doesn't count.
    bool IsPlaying() const { return IsBusy() && !m_IsPaused; }
    bool IsPaused() const { return IsBusy() && m_IsPaused; }

    /// Seconds into the clip; zero once it has ended or been stopped.
    float Position() const { return static_cast<float>(m_Main.Position); }
    int SamplePosition() const;
    void SetPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    friend class AudioListener;

    struct Sound {
        std::shared_ptr<AudioClip> Clip;  ///< Null when nothing is under way.
        float Volume = 1;
        double Position = 0;
        bool HasBegun = false;  ///< It begins at the end of the frame, with the settings it has by then.
        bool Loops = false;
        std::unique_ptr<AudioVoice> Voice;
    };

    bool IsBusy() const { return m_Main.Clip || !m_OneShots.empty(); }
    float Gain() const;
    float Speed() const;
    void Announce(const AudioClip& clip);
    void Advance(float seconds);
    void Advance(Sound& sound, float seconds, bool loop) const;
    void UpdateVoices() const;

    std::shared_ptr<AudioClip> m_Clip;
    Sound m_Main;
    std::vector<Sound> m_OneShots;
    bool m_IsPaused = false;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component),
                         (Volume, Pitch, Mute, Loop, PlayOnAwake, IgnoreListenerPause, OutputGroup, Play, Stop), (),
                         (m_Clip))
};

/// The volume and pause of all sound. Sound has no place in this engine, so it is heard with or without the component.
class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    /// Takes hold at once, as there may be no further frame while the application is in the background.
    static void SetPaused(bool paused);

    BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

class Audio {
public:
    /// Raised by `Play` and `PlayOneShot`, audible or not.
    static Event<const AudioClip&>& ClipStarted();

    /// Moves every sound on by the frame's real time, and tells the device.
    static void Step();
};

}  // namespace engine
