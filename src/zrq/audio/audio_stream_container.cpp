/*
 * Keeps the streams of one audio group and applies the group's volume, mute and time scale setting
 * to them. A new sound takes its stream from GetEmpty, which reuses an idle one or adds another to
 * `elements`. Streams on a caller's source sit in the same list and get the same settings, but are
 * never handed out and leave when they stop. Queries and stops walk the list first and then let
 * outside players add to the result through Ask. Volume and mute are read from the preferences
 * when the group is built, and written back only on request.
 */
#include "zrq/audio/audio_stream_container.h"

#include <fmt/format.h>

#include "engine/system/preferences.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"

namespace zrq {

using namespace engine;

namespace {

constexpr float FadeStepSeconds = 0.2f;
constexpr std::size_t TooManyStreams = 16;

}  // namespace

// `stream_type_name` has to stay the first of these members in the class, since members are
// initialised in order of declaration and the node's name and both preference keys are built from
// it. A group named Music reads its volume from "zrqgroupvolumeMusic", or takes 1 if nothing is
// stored there.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(Node::Create("[" + stream_type_name + "] AudioSources")),
      volume(Preferences::GetFloat(settings_volume_pref + stream_type_name, 1)),
      mute(Preferences::GetInt(settings_muted_pref + stream_type_name) == 1),
      solo_playing(settings.isSoloGroup) {
    KeepAcrossLoads(*src_parent);
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Preferences::SetBool(settings_muted_pref + stream_type_name, mute);
        NextFrameCall::SavePrefs();
    }
    for (const auto& stream : elements) {
        // Passes each stream its own mute again, and SetMute joins it with the group's. `mute`
        // must therefore be set before this loop.
        stream->SetMute(stream->mute_self);
    }
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) {
        SaveVolume(value);
    }
    SpreadVolume(value);
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    if (duration <= 0) {
        SetVolume(value, save_prefs);
        return;
    }
    if (save_prefs) {
        // The final value is stored once, up front, because the steps of the fade don't touch the
        // preferences.
        SaveVolume(value);
    }
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(value), duration));
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    const Ref self = this;
    // The rate is per second, so it is scaled to the length of one step.
    const float step = Utils::CalcMultiplier(volume, target, duration) * FadeStepSeconds;
    // `self` is tested before `volume` is read, as the group may have been destroyed during the
    // wait.
    while (self && volume != target) {
        volume = Utils::MoveTowards(volume, target, step);
        SpreadVolume(volume);
        co_await RealSeconds(FadeStepSeconds);
    }
}

void AudioStreamContainer::SaveVolume(float value) const {
    Preferences::SetFloat(settings_volume_pref + stream_type_name, value);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::SpreadVolume(float value) const {
    const float multiplied = value * group_settings.volume_multiplier;
    for (const auto& stream : elements) {
        stream->OnGroupVolume(multiplied);
    }
    if (OnGroupVolumeChanged) {
        OnGroupVolumeChanged.Invoke("Audio group " + stream_type_name, multiplied);
    }
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
    handle_time_scale = handle;
    for (const auto& stream : elements) {
        stream->SetPitch(stream->pitch_self);
    }
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    if (snd_name.empty()) {
        return 0;
    }
    AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int count = 0;
    for (const auto& stream : PlayingStreams()) {
        // A sequence is matched by any of its clips, so naming one of them stops the whole
        // sequence. Sounds that are only beginning to fade are counted too.
        if (stream->IsPlayingClip(snd_name, true)) {
            stream->Stop(fade_duration);
            ++count;
        }
    }
    return Ask(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const int counter = static_cast<int>(elements.size());
    for (const auto& stream : PlayingStreams()) {
        stream->Stop(fade_duration);
    }
    Ask(OnStopSound, {}, counter);
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) {
        return;
    }
    int counter = static_cast<int>(elements.size());
    for (const auto& stream : PlayingStreams()) {
        // Stop discards completion listeners without calling them, so a sound that has some is
        // left to play on beside the new one.
        if (stream->OnComplete) {
            --counter;
            AudioControllerBase::LogMessage(
                fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                            stream_type_name, stream->GetClipName()),
                true);
        } else {
            stream->Stop(0);
        }
    }
    Ask(OnStopSound, {}, counter);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
    // An empty name is turned away first, because to the outside players it would mean all sounds.
    // They are asked only if the group has no match of its own.
    return !snd_name.empty() &&
           (FindPlaying(snd_name, searchInWholeSequence) || Ask(OnSoundPlayingRequest, snd_name, 0) > 0);
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    return std::ranges::any_of(elements, &AudioStream::playing) || Ask(OnSoundPlayingRequest, {}, 0) > 0;
}

std::optional<PlayingSound> AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
    AudioStream* stream = snd_name.empty() ? nullptr : FindPlaying(snd_name, true);
    return stream ? std::optional(PlayingSound(*stream)) : std::nullopt;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : PlayingStreams()) {
        sounds.emplace_back(*stream);
    }
    return sounds;
}

std::vector<std::shared_ptr<AudioStream>> AudioStreamContainer::PlayingStreams() const {
    // The copied pointers also keep a stream alive after it has left the group. If a listener has
    // already stopped one of them, another Stop returns at once.
    auto streams = elements;
    std::erase_if(streams, [](const auto& stream) { return !stream->playing; });
    return streams;
}

AudioStream* AudioStreamContainer::FindPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
    const auto found = std::ranges::find_if(
        elements, [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); });
    return found == elements.end() ? nullptr : found->get();
}

// `counter` is a local copy that the players change by reference: with 2 passed in and a player
// adding 1, the result is 3.
int AudioStreamContainer::Ask(const CounterCallback& players, const std::string& snd_name, int counter) const {
    if (players) {
        players.Invoke("Audio group " + stream_type_name, snd_name, counter);
    }
    return counter;
}

// The stream isn't reserved here. It counts as free until Play sets `playing`, so a second call
// before that can return the same one.
AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        if (IsPooled(*stream) && !stream->playing) {
            return *stream;
        }
    }
    AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name);
    // Checked before the new stream is added, so the first report comes with 16 in the list, and
    // another with each stream created beyond that.
    if (Utils::isEditor() && elements.size() >= TooManyStreams) {
        ReportTooManyStreams();
    }
    // The holder is gone once the application is quitting; a stream without a source refuses to play.
    return AudioStream::Create(src_parent ? src_parent->AddComponent<AudioSource>() : nullptr, *this);
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    // This may drop the last pointer to the stream, which is why AudioStream::Stop holds one of
    // its own while it runs.
    std::erase_if(elements, [&](const auto& element) { return element.get() == &stream; });
}

void AudioStreamContainer::ReportTooManyStreams() const {
    std::string text = fmt::format(
        "Too many [{}] sound streams are created for {} group.\n"
        "It is recommended to take measures to reduce their number.\n"
        "List active streams now:\n",
        elements.size(), stream_type_name);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Numbers are positions in the whole list, so they skip the idle streams and those on a
        // caller's source.
        if (elements[i]->playing && IsPooled(*elements[i])) {
            text += fmt::format("{}. {}\n", i, elements[i]->GetClipName());
        }
    }
    AudioControllerBase::LogMessage(text, true);
}

}  // namespace zrq
