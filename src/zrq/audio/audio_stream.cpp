/*
 * Drives one audio source from Play to the end of its sound. The volume, pitch and mute asked of
 * the stream are kept in its own fields, apart from what the source receives, so that they can be
 * applied again when the group or the time scale changes. Play copies the request into the stream
 * and starts either one clip or an AudioSequenceStream. A natural end arrives in CompleteStream,
 * which passes through Stop, as does a finished fade-out, so the clearing up is done in one place.
 * The `playing` flag marks the stream as occupied and must be true for an end to be reported.
 */
#include "zrq/audio/audio_stream.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/system/log.h"
#include "engine/timing/time.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/audio/audio_sequence_stream.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

AudioStream& AudioStream::Create(Ref<AudioSource> source, AudioStreamContainer& group) {
    if (source) {
        source->PlayOnAwake = false;
    }
    const std::shared_ptr<AudioStream> stream(new AudioStream(source, group));
    group.BindStream(stream);
    // The local pointer goes on return, so it is the group's list that keeps the stream alive and
    // this reference valid.
    return *stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        LogClip("Play is called on null AudioSource", true);
        return PlayingSound::Empty();
    }
    OnComplete = handler.complete_action;
    if (Utils::isEditor() && handler.repeats < 0 && OnComplete) {
        LogClip(wrongOnCompleteSubscribe, true);
    }
    OnStop.Clear();
    for (const Action<>& action : handler.stop_action) {
        OnStop += action;
    }

    // Comes before SetPitch, which reads this flag through FollowsTimeScale to decide whether the
    // time scale applies.
    src->IgnoreListenerPause = handler.ignore_pause;
    SetOutputMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    SetMute(false);
    SetVolume(handler.volume);
    playing = true;
    paused = false;

    if (firstOnly) {
        PlaySingle(handler);
    } else {
        PlaySequence(handler);
    }
    // Made last, because a handle links itself only to a playing stream, and its stop listener
    // would be lost if OnStop were cleared afterwards.
    return PlayingSound(*this);
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
    const Clip clip = handler.audio_clips.empty() ? nullptr : handler.audio_clips.front();
    // The length check keeps fmod from dividing by zero. A start time of 7.5 s in a 3 s clip wraps
    // to 1.5 s.
    const bool startsLate = handler.start_time > 0 && clip && clip->Length() > 0;
    src->Loop = handler.loop;
    src->SetClip(clip);
    src->SetPosition(startsLate ? std::fmod(handler.start_time, clip->Length()) : 0);
    src->Play();
    if (!handler.loop && handler.managed_call_stop) {
        StartSoundStopMonitor();
    }
    LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
    // A looping source would never reach the end of its clip, and the sequence would stay on the
    // first one.
    src->Loop = false;
    src->SetPosition(0);
    sequence_playing = AudioSequenceStream::Start(*this, handler);
    std::vector<std::string> names;
    for (const Clip& clip : handler.audio_clips) {
        names.push_back(clip ? clip->GetName() : "");
    }
    LogClip("Playing sequence " + Utils::ConvertToString(names));
}

void AudioStream::Stop() {
    if (!playing) {
        return;
    }
    const auto self = shared_from_this();  // Leaving the pool may be the end of it.
    smooth_volume_change_action.Stop();
    // The member is emptied first, so IsSequence is already false while the rest of the stop runs.
    if (const auto sequence = std::exchange(sequence_playing, nullptr)) {
        sequence->Stop();
    }
    if (!container.IsPooled(*this)) {
        container.UnbindStream(*this);
    }
    KillSoundStopMonitor();
    playing = false;
    paused = false;
    if (src) {
        LogClip("Stopped");
        src->Stop();
        src->SetClip(nullptr);
    } else {
        LogClip("Stop is called on null AudioSource");
    }
    OnComplete = {};
    // Listeners come last, when the fields already show a free stream, since one of them may ask
    // the group for a stream and start another sound.
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    // A fade on a free stream would silence and stop the next sound to take it.
    if (!src || !playing) {
        Stop();
        return;
    }
    // A sound that doesn't loop can't fade for longer than it lasts: 5 s asked with 2 s left
    // becomes 2 s. A duration of zero stops it at once, inside SetSmoothVolume.
    SetSmoothVolume(src->Loop ? fade_duration : std::min(fade_duration, GetTimeLeft()), 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
    if (playing) {
        // Copied because Stop empties OnComplete. The stream is free by the time the copy is
        // invoked, so a listener may start the next sound.
        const Multicast<> complete = OnComplete;
        LogClip("Completed");
        Stop();
        complete.Invoke("Audio On Complete");
    }
}

void AudioStream::Pause(bool pause) {
    if (!src) {
        LogClip("Pause is called on null AudioSource", true);
    } else if (!playing) {
        LogClip("Pause is called on non-playing AudioStream", true);
    } else if (pause != paused) {
        paused = pause;
        pause ? src->Pause() : src->Resume();
    }
}

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    OnGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float volume) {
    if (src) {
        // A stream at 0.5 in a group whose multiplied volume is 0.8 plays at 0.4, and
        // `volume_self` stays 0.5.
        src->Volume = volume_self * volume;
    }
}

void AudioStream::SetSmoothVolume(float duration, float target, Action<> callback) {
    smooth_volume_change_action.Stop();
    if (duration <= 0) {
        SetVolume(target);
        callback();
        return;
    }
    // A fade with nothing to do has called back by now, and the callback may have ended the stream or begun another.
    const RoutineHandle fade = CoroutineHandler::Start(FadeVolume(duration, Clamp01(target), std::move(callback)));
    if (fade.IsRunning()) {
        smooth_volume_change_action = fade;
    }
}

Routine AudioStream::FadeVolume(float duration, float target, Action<> callback) {
    // Keeps the stream alive between frames and through the callback, in which a stream on a
    // caller's source leaves its group.
    const auto self = shared_from_this();
    const float rate = Utils::CalcMultiplier(volume_self, target, duration);
    while (volume_self != target) {
        SetVolume(Utils::MoveTowards(volume_self, target, rate * (IgnoresPause() ? Time::RealDelta() : Time::Delta())));
        co_await NextFrame();
    }
    // Dropped before the callback, because that may call Stop, which would otherwise stop the very
    // routine it is called from. Clearing it afterwards would lose the handle of a fade begun in
    // the callback.
    smooth_volume_change_action = {};
    callback();
}

bool AudioStream::FollowsTimeScale() const {
    return container.HandleTimeScale() && !IgnoresPause();
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    if (src) {
        // A pitch of 1.5 at time scale 0.5 reaches the source as 0.75. `pitch_self` keeps 1.5, so
        // applying it again doesn't multiply twice.
        src->Pitch = FollowsTimeScale() ? pitch * Time::Scale() : pitch;
    }
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    if (src) {
        // Either mute is enough to silence the source, so unmuting a stream in a muted group is
        // only heard once the group is unmuted.
        src->Mute = mute || container.IsMuted();
    }
}

void AudioStream::SetLoops(int repetitions) {
    if (src) {
        src->Loop = !IsSequence() && repetitions < 0;
    }
    if (IsSequence()) {
        sequence_playing->repeats = repetitions;
    } else if (repetitions < 0) {
        // An endless sound has no natural end to report, so nothing needs to watch for one.
        KillSoundStopMonitor();
    } else if (repetitions <= 1) {
        StartSoundStopMonitor();
    } else {
        LogClip(
            "Set repetitions not supported for started single play. "
            "Try set number of repetitions before Start playback.",
            true);
    }
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (src) {
        src->OutputGroup = std::move(group);
    }
}

void AudioStream::StartSoundStopMonitor() {
    // One monitor at a time is enough, and a second call during the same sound changes nothing.
    if (!sound_stop_monitor.IsRunning()) {
        sound_stop_monitor = CoroutineHandler::Start(WaitForEndAudio(*this), {this, &AudioStream::CompleteStream});
    }
}

float AudioStream::GetTimeLeft() const {
    if (!playing) {
        return ShortestSeconds;
    }
    const Clip clip = GetClip();
    // A 10 s clip at position 4 with pitch 2 has 3 s left. The stream's own pitch is used, without
    // the time scale.
    return IsSequence() || !clip ? GetLength() : (clip->Length() - src->Position()) / std::abs(pitch_self);
}

float AudioStream::GetLength() const {
    if (IsSequence()) {
        return sequence_playing->length;
    }
    const Clip clip = GetClip();
    return clip ? clip->Length() / std::abs(pitch_self) : 0;
}

bool AudioStream::IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const {
    const auto matches = [&](const Clip& clip) { return clip && Utils::EqualsIgnoreCase(clip->GetName(), clip_name); };
    // A paused sound still counts, as Pause leaves `playing` set. Without the whole search, a
    // sequence is known only by the clip it has on the source now.
    return playing && (searchInWholeSequence && IsSequence() ? std::ranges::any_of(sequence_playing->clips, matches)
                                                             : matches(GetClip()));
}

std::string AudioStream::GetClipName() const {
    const Clip clip = GetClip();
    return clip ? clip->GetName() : "";
}

void AudioStream::LogClip(const std::string& msg, bool error) const {
    if (error || ZRQSettings::settings().audio_controller_debug) {
        Log::Write(error ? LogType::Error : LogType::Log,
                   fmt::format("Audio: {} [{}] {}", src ? src->GetName() : "source is missing", GetClipName(), msg));
    }
}

}  // namespace zrq
