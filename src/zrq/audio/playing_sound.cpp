/*
 * Gives callers a handle to one sound, which lets go by itself when that sound ends. The handle
 * reaches the stream through a Link, and the stream's OnStop empties the link before the stream
 * can serve another sound. Nearly all calls go through Access, which reports a missing stream if
 * warnings are on. After the end, setters change nothing, getters return neutral values, and new
 * listeners are called on a later frame. Awaiting the handle waits until the link is empty.
 */
#include "zrq/audio/playing_sound.h"

#include "zrq/audio/audio_controller_base.h"
#include "zrq/audio/audio_sequence_stream.h"
#include "zrq/basement/next_frame_call.h"

namespace zrq {

using namespace engine;

/// One of the stream's stop listeners, so that a handle never reaches the next sound on the same stream.
struct PlayingSound::Link : Object {
    void Detach() { stream = nullptr; }

    Ref<AudioStream> stream;
};

PlayingSound::PlayingSound(AudioStream& stream) : allowWarnings(true) {
    // On a stream that isn't playing no link is made, and the handle behaves from the start like
    // that of a finished sound.
    if (stream.playing) {
        m_Link = std::make_shared<Link>();
        m_Link->stream = stream;
        stream.OnStop += {m_Link.get(), &Link::Detach};
    }
}

// Only the handle lets go and the sound plays on. The listener is removed while the stream can
// still be reached, with the same pair of object and method that was added.
void PlayingSound::Dispose() {
    if (AudioStream* stream = Stream()) {
        stream->OnStop -= {m_Link.get(), &Link::Detach};
        m_Link->Detach();
    }
}

AudioStream* PlayingSound::Stream() const {
    return m_Link ? m_Link->stream.Get() : nullptr;
}

// For calls that expect a live sound. Those for which a finished one is an ordinary case, such as
// Stop, MoveNext and Dispose, use Stream and log nothing.
AudioStream* PlayingSound::Access() const {
    AudioStream* stream = Stream();
    if (!stream && allowWarnings) {
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    }
    return stream;
}

AudioSource* PlayingSound::Source() const {
    const AudioStream* stream = Access();
    return stream ? stream->src.Get() : nullptr;
}

PlayingSound& PlayingSound::OnComplete(Action<> action) {
    if (AudioStream* stream = Access()) {
        // Only a warning in the editor: the listener is added all the same, and would be called if
        // the looping were ended later.
        if (Utils::isEditor() && action && Loop()) {
            stream->LogClip(AudioStream::wrongOnCompleteSubscribe, true);
        }
        stream->OnComplete += std::move(action);
    } else {
        // The sound is over and its listeners have been dealt with, so the action is queued rather
        // than lost, however the sound ended.
        NextFrameCall::Add(std::move(action));
    }
    return *this;
}

PlayingSound& PlayingSound::OnStop(Action<> action) {
    if (AudioStream* stream = Access()) {
        stream->OnStop += std::move(action);
    } else {
        NextFrameCall::Add(std::move(action));
    }
    return *this;
}

PlayingSound& PlayingSound::Volume(float volume) {
    if (AudioStream* stream = Access()) {
        // A negative volume stands for full volume, so -1 sets 1.
        stream->SetVolume(volume < 0 ? 1 : volume);
    }
    return *this;
}

PlayingSound& PlayingSound::FadeVolume(float target, float duration, Action<> callback) {
    if (AudioStream* stream = Access()) {
        stream->SetSmoothVolume(duration, target, std::move(callback));
    }
    return *this;
}

PlayingSound& PlayingSound::Pitch(float pitch) {
    if (AudioStream* stream = Access()) {
        stream->SetPitch(pitch);
    }
    return *this;
}

PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (AudioStream* stream = Access()) {
        stream->SetOutputMixerGroup(std::move(group));
    }
    return *this;
}

PlayingSound& PlayingSound::Mute(bool mute) {
    if (AudioStream* stream = Access()) {
        stream->SetMute(mute);
    }
    return *this;
}

PlayingSound& PlayingSound::Loops(int repetitions) {
    if (AudioStream* stream = Access()) {
        stream->SetLoops(repetitions);
    }
    return *this;
}

PlayingSound& PlayingSound::Time(float seconds) {
    if (AudioSource* source = Source()) {
        source->SetPosition(seconds);
    }
    return *this;
}

PlayingSound& PlayingSound::Pause(bool pause) {
    if (AudioStream* stream = Access()) {
        stream->Pause(pause);
    }
    return *this;
}

void PlayingSound::Stop() {
    if (AudioStream* stream = Stream()) {
        stream->Stop();
    }
}

void PlayingSound::Stop(float fade_duration) {
    if (AudioStream* stream = Stream()) {
        stream->Stop(fade_duration);
    }
}

bool PlayingSound::IsPlaying() const {
    const AudioStream* stream = Access();
    // True for a paused sound as well, since pausing doesn't free the stream.
    return stream && stream->playing;
}

bool PlayingSound::IsPaused() const {
    const AudioStream* stream = Access();
    return stream && stream->paused;
}

bool PlayingSound::IsSequence() const {
    const AudioStream* stream = Access();
    return stream && stream->IsSequence();
}

float PlayingSound::Volume() const {
    const AudioStream* stream = Access();
    // The sound's own volume, without the group's share in what is heard.
    return stream ? stream->volume_self : 1;
}

float PlayingSound::Pitch() const {
    const AudioStream* stream = Access();
    return stream ? stream->pitch_self : 1;
}

bool PlayingSound::Mute() const {
    const AudioStream* stream = Access();
    return stream && stream->mute_self;
}

bool PlayingSound::IgnoreListenerPause() const {
    const AudioStream* stream = Access();
    return stream && stream->IgnoresPause();
}

std::shared_ptr<AudioMixerGroup> PlayingSound::MixerGroup() const {
    const AudioSource* source = Source();
    return source ? source->OutputGroup : nullptr;
}

Clip PlayingSound::Clip() const {
    const AudioStream* stream = Access();
    return stream ? stream->GetClip() : nullptr;
}

float PlayingSound::Time() const {
    const AudioSource* source = Source();
    return source ? source->Position() : 0;
}

int PlayingSound::Loops() const {
    const AudioStream* stream = Access();
    if (stream && stream->IsSequence()) {
        return stream->sequence_playing->repeats;
    }
    // A single sound knows only -1 for looping and 0 for not, while a sequence gives the passes it
    // has left, including the current one.
    return stream && stream->src && stream->src->Loop ? -1 : 0;
}

float PlayingSound::TimeLeft() const {
    const AudioStream* stream = Access();
    // A finished sound gives 0.1 s rather than zero, so a caller that waits for this time still
    // has something to wait for.
    return stream ? stream->GetTimeLeft() : AudioStream::ShortestSeconds;
}

float PlayingSound::Length() const {
    const AudioStream* stream = Access();
    return stream ? stream->GetLength() : AudioStream::ShortestSeconds;
}

Ref<AudioSource> PlayingSound::TryGetSource() const {
    const AudioStream* stream = Access();
    // A source that belongs to a caller isn't given out, so null doesn't prove that the sound has
    // ended.
    return stream && stream->container.IsPooled(*stream) ? stream->src : nullptr;
}

bool PlayingSound::MoveNext() const {
    // True means keep waiting. Once the stream is gone the answer rests on IsValidPlay, and the
    // wait goes on for as long as that is false.
    return Stream() || !AudioControllerBase::IsValidPlay();
}

engine::Wait PlayingSound::operator co_await() const {
    // The condition holds a copy of the handle, so the wait doesn't depend on the awaited object
    // staying alive.
    return Until([sound = *this] { return !sound.MoveNext(); });
}

std::int32_t PlayingSound::GetHashCode() const {
    const AudioStream* stream = Stream();
    // The subtraction is unsigned so that it wraps for small ids instead of overflowing. The value
    // changes when the sound ends, as the id then counts as 0, so it doesn't suit a key that must
    // outlast the sound.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stream ? stream->Id() : 0) - 1280045523u);
}

}  // namespace zrq
