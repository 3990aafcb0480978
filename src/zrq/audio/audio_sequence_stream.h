#pragma once

#include "zrq/audio/audio_stream.h"

namespace zrq {

/// Waits for the end of a stream's clip, and meanwhile keeps its pitch in step with the time scale.
class WaitForEndAudio {
public:
    explicit WaitForEndAudio(AudioStream& target) : stream(target) {}

    bool keepWaiting() const;
    operator engine::Wait() const;

private:
    Ref<AudioStream> stream;
};

/// Plays a request's clips with their pauses on one stream, as many times as asked.
class AudioSequenceStream {
public:
    static std::shared_ptr<AudioSequenceStream> Start(AudioStream& stream, const AudioHandler& request);
    void Stop() const { m_Routine.Stop(); }

    const std::vector<Clip> clips;
    const float length;
    int repeats;  ///< Passes left, with the one under way; negative for ever.

private:
    AudioSequenceStream(AudioStream& target, const AudioHandler& request);

    static Routine Run(std::shared_ptr<AudioSequenceStream> sequence);
    /// Takes the next step and sets `Current`; false once the last pass is over.
    bool MoveNext();

    Ref<AudioStream> stream;
    std::vector<float> intervals;
    std::size_t index = 0;
    bool delayNow = true;  ///< The pause before `index` is still due.
    engine::Wait Current;
    RoutineHandle m_Routine;
};

}  // namespace zrq
