/*
 * Collects a sound's settings, then on starting finds a group and hands the request to a stream
 * there, or joins a sound already playing. Some setters are refused while the sound plays; others
 * are forwarded to it. Starting keeps the returned sound, which is how later calls tell whether it
 * plays. A request without clips, or one made during a scene switch, gives an empty sound and has
 * its callbacks scheduled here instead.
 */
#include "zrq/audio/audio_handler.h"

#include <boost/stacktrace/stacktrace.hpp>
#include <cmath>

#include "engine/timing/time.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"

namespace zrq {

using namespace engine;

namespace {

/// How long a sound that may not start pretends to last.
constexpr float RefusedSoundSeconds = 1;

}  // namespace

AudioHandler::AudioHandler(std::vector<Clip> clips) : audio_clips(std::move(clips)) {
    if (Utils::isEditor()) {
        // Held by pointer, so a move leaves the old request without a trace and its destructor
        // silent; the last holder is the one that complains.
        start_call_stack = std::make_unique<std::string>(to_string(boost::stacktrace::stacktrace()));
    }
}

AudioHandler::~AudioHandler() {
    if (start_call_stack) {
        AudioControllerBase::LogMessage("Sound won't be played because you did not call Start()\n" + *start_call_stack,
                                        true);
    }
}

bool AudioHandler::isSoundStarted() const {
    const AudioStream* stream = playingSound.Stream();
    return stream && stream->playing;
}

bool AudioHandler::CanChange(const std::string& name) const {
    if (isSoundStarted()) {
        AudioControllerBase::LogMessage("Can't be changed " + name + " after start", true);
        return false;
    }
    return true;
}

AudioHandler& AudioHandler::Group(int index) {
    if (CanChange("Group")) {
        stream_group_id = index;
    }
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
    if (CanChange("AllowDuplicate")) {
        duplicates_allowed = allow;
    }
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (CanChange("Ignore Pause")) {
        ignore_pause = ignore;
    }
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
    if (CanChange("Intervals")) {
        intervals = std::move(seconds);
    }
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
    if (CanChange("Intervals")) {
        // An empty list takes the size of `seconds`, filled with zeros; a filled one keeps its
        // own: 1, 2 plus 0.5, 0.5, 3 gives 1.5, 2.5.
        intervals.resize(intervals.empty() ? seconds.size() : intervals.size());
        for (std::size_t i = 0; i < std::min(intervals.size(), seconds.size()); ++i) {
            intervals[i] += seconds[i];
        }
    }
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (CanChange("StartTime")) {
        start_time = seconds;
    }
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted()) {
        playingSound.Volume(value);
    } else {
        volume = value < 0 ? 1 : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loops(int count) {
    if (isSoundStarted()) {
        playingSound.Loops(count);
    } else {
        // `Loops(3)` leaves `loop` false and makes the start a sequence; after `Loops(-1)` a lone
        // clip without intervals stays a plain looping sound.
        loop = count < 0;
        repeats = count;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (isSoundStarted()) {
        playingSound.MixerGroup(std::move(group));
    } else {
        mixer_group = std::move(group);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action<> action) {
    if (isSoundStarted()) {
        playingSound.OnComplete(std::move(action));
    } else {
        complete_action += std::move(action);
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action<> action) {
    if (isSoundStarted()) {
        playingSound.OnStop(std::move(action));
    } else {
        stop_action += std::move(action);
    }
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
    start_call_stack.reset();
    return *this;
}

float AudioHandler::CalculateFullLength() const {
    float total = AudioStream::ShortestSeconds;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        total += i < intervals.size() ? intervals[i] : 0;
        // Clips of 2 and 3 seconds at pitch 2 with intervals 0 and 1 give 1 + 1 + 1.5 = 3.5, plus
        // the shortest length and `Time::Delta()` twice. The absolute value keeps a negative pitch
        // from shortening the total.
        total += audio_clips[i] ? audio_clips[i]->Length() / std::abs(pitch) + Time::Delta() : 0;
    }
    return total;
}

PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
    DisableWarning();
    playingSound = InternalStart(source);
    return playingSound;
}

PlayingSound AudioHandler::InternalStart(Ref<AudioSource> source) {
    if (audio_clips.empty()) {
        // Deferred, so that the caller has its result before a callback runs.
        std::ranges::for_each(complete_action, &NextFrameCall::Add);
        std::ranges::for_each(stop_action, &NextFrameCall::Add);
        return PlayingSound::Empty();
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // The stop actions still come, after a second, so code that waits on them goes on; the
        // complete actions don't run and stay in the request.
        for (const Action<>& action : stop_action) {
            DelayedCallHandler::Invoke(action, RefusedSoundSeconds);
        }
        return PlayingSound::Empty();
    }
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) {
        return PlayingSound::Empty();
    }
    // Just the first clip's name is compared, also for a sequence.
    if (!duplicates_allowed && audio_clips.front()) {
        if (const auto running = group->GetPlaying(audio_clips.front()->GetName())) {
            return Join(*running);
        }
    }

    group->OnPrepareNewSound();
    AudioStream& stream = source ? AudioStream::Create(source, *group) : group->GetEmpty();
    // Intervals count even if all are zero, and so do two clips or `Loops(2)`; one clip with
    // `Loops(1)` and no intervals is a plain sound.
    const bool isSequence = audio_clips.size() > 1 || repeats > 1 || !intervals.empty();
    const PlayingSound sound = stream.Play(*this, !isSequence);
    // Cleared once the stream has had the request, so that another start doesn't pass them on
    // again; the stop actions stay for each start.
    complete_action = {};
    return sound;
}

PlayingSound AudioHandler::Join(PlayingSound running) {
    for (const Action<>& action : std::exchange(complete_action, {})) {
        running.OnComplete(action);
    }
    for (const Action<>& action : stop_action) {
        running.OnStop(action);
    }
    running.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    return running.IsSequence() ? running.Loops(repeats) : running.Loop(loop);
}

std::optional<PlayingSound> AudioHandler::StartPhrase(const Action<bool>& animation_action) {
    DisableWarning();
    if (!isSoundStarted()) {
        LikeVoice();
    }
    const AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    // Returns before `animation_action` is called, so no talking begins that nothing would end.
    if (!group || group->IsMuted()) {
        return std::nullopt;
    }
    if (animation_action) {
        animation_action(true);
        // Added before `Playing`, so that a new sound starts with it; if one plays already, it
        // goes to that sound.
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

AudioHandler::operator float() {
    // The conversion has a side effect: an idle request is started, and gives the whole length.
    return isSoundStarted() ? playingSound.TimeLeft() : Start().Length();
}

}  // namespace zrq
