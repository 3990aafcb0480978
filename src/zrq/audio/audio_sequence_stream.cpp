/*
 * Plays a list of clips one after another on one stream, from a coroutine that holds the sequence
 * by shared pointer. Run asks MoveNext for one step at a time, a pause or a clip, and awaits what
 * it left in `Current`. Once MoveNext returns false, the stream is completed.
 */
#include "zrq/audio/audio_sequence_stream.h"

#include "zrq/audio/audio_handler.h"
#include "zrq/basement/coroutine_handler.h"

namespace zrq {

using namespace engine;

bool WaitForEndAudio::keepWaiting() const {
    if (!stream || !stream->src || !stream->src->IsActiveAndEnabled()) {
        return false;
    }
    if (stream->FollowsTimeScale()) {
        // Sets the same value again so that SetPitch multiplies it by the time scale of this
        // frame.
        stream->SetPitch(stream->pitch_self);
    }
    const AudioSource& source = *stream->src;
    return source.IsPlaying() || source.IsPaused() || source.SamplePosition() != 0;
}

WaitForEndAudio::operator Wait() const {
    return Until([wait = *this] { return !wait.keepWaiting(); });
}

AudioSequenceStream::AudioSequenceStream(AudioStream& target, const AudioHandler& request)
    : clips(request.audio_clips),
      length(request.CalculateFullLength()),
      repeats(request.repeats),
      stream(target),
      intervals(request.intervals) {}

std::shared_ptr<AudioSequenceStream> AudioSequenceStream::Start(AudioStream& stream, const AudioHandler& request) {
    const std::shared_ptr<AudioSequenceStream> sequence(new AudioSequenceStream(stream, request));
    sequence->m_Routine = CoroutineHandler::Start(Run(sequence));
    return sequence;
}

Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> sequence) {
    while (sequence->MoveNext()) {
        // Every step takes a frame, even that of a source which can't play.
        const Wait wait = sequence->Current.await_ready() ? NextFrame() : sequence->Current;
        co_await wait;
    }
    sequence->stream->CompleteStream();
}

bool AudioSequenceStream::MoveNext() {
    Current = NextFrame();
    if (stream->paused && stream->src) {
        return true;  // Paused between two clips, where there is no clip to hold.
    }
    // `index` names the next clip, so intervals {0, 2} with two clips give: wait 0, first clip,
    // wait 2, second clip. One more interval than clips adds a pause after the last clip of a
    // pass.
    if (delayNow && index < intervals.size()) {
        Current = stream->IgnoresPause() ? RealSeconds(intervals[index]) : Seconds(intervals[index]);
        delayNow = false;
        return true;
    }
    delayNow = true;
    if (index < clips.size()) {
        if (const Clip& clip = clips[index++]; clip && stream->src) {
            stream->src->SetClip(clip);
            stream->src->Play();
            Current = WaitForEndAudio(*stream);
        }
        return true;
    }
    if (repeats == 0 || repeats == 1 || !stream->src) {
        return false;
    }
    // Three repeats count 3, 2, 1 and end there, which makes three passes. A negative number is
    // never counted down.
    if (repeats > 0) {
        --repeats;
    }
    index = 0;
    return true;
}

}  // namespace zrq
