/*
 * Moves sounds along by its own clock and lets the device's voices follow, so positions advance
 * even where nothing can be heard. `Play` and `PlayOneShot` only record a sound and announce it;
 * the next `Audio::Step` opens its voice through `Advance`. Enabled sources, the listener's
 * settings and the voices left to ring out share one `State`. Gain and speed are worked out anew
 * at each update, so a changed setting needs no call of its own to be heard.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_files.h"
#include "engine/engine.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"

namespace engine {
namespace {

/// A device runs a little behind the engine's clock, so a voice is kept this long after its sound's end.
constexpr double RingOutSeconds = 0.5;

struct EndedVoice {
    std::unique_ptr<AudioVoice> Voice;
    float Gain;
    float Pitch;
    double Until;
};

struct State {
    std::vector<Ref<AudioSource>> Sources;
    std::vector<EndedVoice> RingingOut;
    float Volume = 1;
    bool IsPaused = false;
    Event<const AudioClip&> ClipStarted;
};

// Null stands for silence: no device, no file, no free voice or a logged failure. The sound still
// runs its course, and no new attempt is made until it is restarted or its looping changes.
std::unique_ptr<AudioVoice> OpenVoice(const AudioClip& clip, double position, bool loop) {
    const auto& device = Engine::Settings().Platform.Audio;
    const auto file = device ? AssetFiles::Locate("sound/" + clip.GetPath() + ".ogg") : std::nullopt;
    try {
        return file ? device->Open(*file, position, loop) : nullptr;
    } catch (const std::runtime_error& problem) {
        Log::Error(problem.what());
        return nullptr;
    }
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_Clip) {
        m_Clip = std::move(clip);
        // Only the main sound is dropped. One-shots play on, and the new clip waits for `Play`.
        m_Main = {};
    }
}

void AudioSource::Play() {
    if (m_Clip && IsActiveAndEnabled()) {
        // A position survives only if the sound hasn't begun: `SetPosition(2)` and then `Play`
        // starts at 2 seconds, while `Play` on a running clip starts at 0. Replacing the sound
        // also destroys its old voice.
        m_Main = {.Clip = m_Clip, .Position = m_Main.HasBegun ? 0 : m_Main.Position};
        Announce(*m_Clip);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    if (clip && IsActiveAndEnabled()) {
        m_OneShots.push_back({.Clip = clip, .Volume = volume});
        Announce(*clip);
    }
}

void AudioSource::Announce(const AudioClip& clip) {
    // The pause belongs to the whole source, so a new one-shot also sets a held clip going again.
    m_IsPaused = false;
    Audio::ClipStarted()(clip);
}

void AudioSource::Stop() {
    m_Main = {};
    m_OneShots.clear();
}

void AudioSource::Pause() {
    m_IsPaused = true;
    // Passes the zero speed on at once, whereas `Resume` is heard from the next step.
    UpdateVoices();
}

int AudioSource::SamplePosition() const {
    return m_Clip ? static_cast<int>(m_Main.Position * m_Clip->SampleRate()) : 0;
}

void AudioSource::SetPosition(float seconds) {
    const float length = m_Clip ? m_Clip->Length() : 0;
    // Begins the sound afresh, as its voice can't seek: the next step opens one at the new
    // position. If nothing was under way, the clip stays null and the position waits for `Play`.
    m_Main = {.Clip = m_Main.Clip, .Position = seconds > 0 ? std::min(seconds, length) : 0};
}

void AudioSource::OnEnable() {
    RunState<State>().Sources.emplace_back(this);
    if (PlayOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    std::erase(RunState<State>().Sources, Ref(this));
    Stop();
}

float AudioSource::Gain() const {
    return Mute ? 0 : Clamp01(Volume) * AudioListener::Volume() * (OutputGroup ? OutputGroup->Gain() : 1);
}

float AudioSource::Speed() const {
    const bool isHeld = m_IsPaused || (AudioListener::IsPaused() && !IgnoreListenerPause);
    return !isHeld && Pitch > 0 ? Pitch : 0;
}

void AudioSource::Advance(float seconds) {
    if (m_Main.Clip) {
        Advance(m_Main, seconds, Loop);
    }
    for (Sound& sound : m_OneShots) {
        Advance(sound, seconds, false);
    }
    // An ended sound has been reset, so its null clip marks it for removal.
    std::erase_if(m_OneShots, [](const Sound& sound) { return !sound.Clip; });
    UpdateVoices();
}

void AudioSource::Advance(Sound& sound, float seconds, bool loop) const {
    // A new sound isn't moved in its first step, or it would lose its first moments.
    if (sound.HasBegun) {
        sound.Position += seconds * Speed();
    }
    const double length = sound.Clip->Length();
    // With a length of 1.5, position 1.6 wraps to 0.1. A clip of no length can't wrap, so it ends
    // at once even when looping.
    if (loop && length > 0) {
        sound.Position = std::fmod(sound.Position, length);
    } else if (sound.Position >= length) {
        // The voice moves out with its last gain and speed, as the source may change or go before
        // it has finished. A looping voice isn't kept, because it would start the clip over.
        if (sound.Voice && !sound.Loops) {
            RunState<State>().RingingOut.push_back(
                {std::move(sound.Voice), Gain() * sound.Volume, Speed(), Time::RealNow() + RingOutSeconds});
        }
        sound = {};
        return;
    }
    // A voice reads ahead, so one whose looping has changed must start afresh.
    if (!sound.HasBegun || sound.Loops != loop) {
        sound.HasBegun = true;
        sound.Loops = loop;
        sound.Voice = OpenVoice(*sound.Clip, sound.Position, loop);
    }
}

void AudioSource::UpdateVoices() const {
    const auto update = [this](const Sound& sound) {
        if (sound.Voice) {
            sound.Voice->Update(Gain() * sound.Volume, Speed());
        }
    };
    update(m_Main);
    std::ranges::for_each(m_OneShots, update);
}

float AudioListener::Volume() {
    return RunState<State>().Volume;
}

void AudioListener::SetVolume(float volume) {
    RunState<State>().Volume = Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return RunState<State>().IsPaused;
}

void AudioListener::SetPaused(bool paused) {
    auto& state = RunState<State>();
    state.IsPaused = paused;
    for (const auto& source : state.Sources) {
        // Each source works out its speed from the flag just set, so those that ignore the
        // listener's pause sound on.
        source->UpdateVoices();
    }
}

Event<const AudioClip&>& Audio::ClipStarted() {
    return RunState<State>().ClipStarted;
}

void Audio::Step() {
    auto& state = RunState<State>();
    // Erasing an entry destroys its voice, which frees it on the device.
    std::erase_if(state.RingingOut, [](const EndedVoice& ended) { return ended.Until <= Time::RealNow(); });
    for (const EndedVoice& ended : state.RingingOut) {
        ended.Voice->Update(ended.Gain, ended.Pitch);
    }
    for (std::size_t i = 0; i < state.Sources.size(); ++i) {
        state.Sources[i]->Advance(Time::RealDelta());
    }
}

}  // namespace engine
