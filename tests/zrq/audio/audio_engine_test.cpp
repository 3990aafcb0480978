/*
 * Exercises sequences, handles, groups, fades and scene switches of the audio engine.
 * AudioEngineTest works with silent clips of a known length and writes each clip start and each
 * marked callback into Timeline with its real time, so order and timing are checked together.
 * AudibleEngineTest listens instead: it records the output and measures loudness and pitch. Launch
 * can be called again within a test to act as a restart, after which the clips and the listener
 * have to be set up anew.
 */
#include <cmath>

#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "support/speakers.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/framework_test.h"
#include "zrq/logic/audio_bridge.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using Controller = AudioControllerBase;

/// The default groups, with the silent clips "a", "b" and "c" of a second each and the audible "Tone".
class AudioEngineTest : public support::FrameworkTest {
protected:
    // The settings and the file for "Tone" must be in place before Launch, which boots with them.
    void SetUp() override {
        UseSettings("transition_duration: 0.2");
        Settings.Files["resources/Sounds/NonLanguage.yaml"] = "folder: {Tone: effects/tick}";
        Launch();
    }

    void Launch() {
        BootInto("A");
        for (const char* name : {"a", "b", "c"}) {
            LocalizationManager::AddSound(AudioClip(1).Renamed(name), false);
        }
        // Added after the boot and on every Launch, since a restart begins without this listener.
        Audio::ClipStarted() += [this](const AudioClip& clip) { Timeline.emplace_back(clip.GetName(), Now()); };
    }

    // Real time, so that marks keep moving when a test sets the time scale to 0.
    static float Now() { return static_cast<float>(Time::RealNow()); }
    /// Notes its name and the time among the clips that started.
    Action<> Mark(const std::string& name) {
        // The time is read when the callback runs, not when it is made.
        return [this, name] { Timeline.emplace_back(name, Now()); };
    }
    /// Every step of a sequence may take a frame or two.
    static auto At(const std::string& name, float seconds) { return Pair(name, FloatNear(seconds + 0.1f, 0.101f)); }

    static AudioStreamContainer& Effects() { return *Controller::GetGroup(AudioGroupSettings::FX); }
    static AudioStreamContainer& Music() { return *Controller::GetGroup(AudioGroupSettings::MUSIC); }
    // A source on a node of its own, which the engine's pool didn't create.
    static Ref<AudioSource> OwnSource() { return Node::Create("Radio")->AddComponent<AudioSource>(); }

    std::vector<std::pair<std::string, float>> Timeline;
};

TEST_F(AudioEngineTest, NamesAndPausesMakeASequence) {
    const PlayingSound sound =
        Controller::Play({"||0.5", "a", "||0.5", "lost", "||0.25", "||2x", "b", "||1"}).OnComplete(Mark("end")).Start();
    // A name that isn't found is logged and skipped, and the pauses around it remain.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[lost]")));
    EXPECT_NEAR(sound.Length(), 0.1f + 1.25f + 2 * (1 + FrameSeconds), 1e-4f);
    Pass(1);
    // At 1 second the sequence is still in "a". With true the clips further along count too, with
    // false they don't; the capital shows that case is ignored.
    EXPECT_TRUE(Controller::IsSoundPlaying("B", true));
    EXPECT_FALSE(Controller::IsSoundPlaying("B", false));
    Pass(4);
    // Pauses of 0.5, 0.5 and 0.25 and the second of "a" put "b" at 2.25. Its own second and the
    // last pause give 4.25. At allows a mark to be up to 0.2 late but practically no time early.
    EXPECT_THAT(Timeline, ElementsAre(At("a", 0.5f), At("b", 2.25f), At("end", 4.25f)));
}

TEST_F(AudioEngineTest, ASequenceRepeatsAsOftenAsItIsTold) {
    Controller::Play({"a"}).Loops(3).OnComplete(Mark("end")).Start();
    Pass(4);
    EXPECT_THAT(Timeline, ElementsAre(At("a", 0), At("a", 1), At("a", 2), At("end", 3)));

    PlayingSound endless = Controller::Play({"a", "b"}).Loop(true).Start();
    // Long enough for three rounds of two seconds, so the sequence is well into its fourth when
    // looping is turned off.
    Pass(7);
    EXPECT_TRUE(endless.Loop());
    endless.Loop(false);
    // Turning the loop off lets the sequence run out, and the handle then turns false.
    Pass(2);
    EXPECT_FALSE(endless);
}

TEST_F(AudioEngineTest, APausedSequenceWaitsInAClipAndBetweenClips) {
    PlayingSound sound = Controller::Play({"a", "||0.5", "b"}).Start();
    // The first pause falls 0.25 into "a", the second at 1.25 of playing time, in the gap between
    // the clips.
    for (const float playing : {0.25f, 1.f}) {
        Pass(playing);
        sound.Pause(true);
        Pass(2);
        sound.Pause(false);
    }
    Pass(0.5f);
    // The second pause is lifted at 0.25 + 2 + 1 + 2 = 5.25 and "b" follows at once. Waiting for
    // the rest of the gap would put it at 5.5, outside the window.
    EXPECT_THAT(Timeline, ElementsAre(At("a", 0), At("b", 5.2f)));
}

TEST_F(AudioEngineTest, OnlyASoundThatIgnoresThePauseGoesOnWhileTheGameStands) {
    // Two things stand still here, the audio and the game's time, and a sound that ignores the
    // pause has to get past both.
    Controller::Pause(true);
    Time::SetScale(0);
    Step();
    Controller::Play({"||0.5", "a"}).OnComplete(Mark("held")).Start();
    Controller::Play({"||0.5", "b"}).IgnorePause(true).OnComplete(Mark("end")).Start();
    Controller::Play({"c"}).IgnorePause(true).Start().FadeVolume(0, 0.8f, Mark("faded"));
    Pass(3);
    // Neither "a" nor "held" appears, while the fade of "c" takes its 0.8 seconds of real time.
    EXPECT_THAT(Timeline, ElementsAre(At("c", 0), At("b", 0.5f), At("faded", 0.8f), At("end", 1.5f)));
}

TEST_F(AudioEngineTest, ARequestWithNothingToPlayStillCallsBack) {
    // Nothing at all, a pause with no clip, and names that aren't known.
    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{}, "Audio ► ArgumentNull - Audio clip names can not be empty!"},
        {{"||1"}, "Sound [||1] not found!"},
        {{"x", "y"}, "Audio ► No sound was found for a queue! Sound Names: Length = 2\n0:\tx\n1:\ty"}};
    for (const auto& [names, error] : cases) {
        EXPECT_FALSE(Controller::Play(names).OnStop(Note("stop")).OnComplete(Note("complete")).Start());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        // The callbacks wait for the coming frames, so the caller has its handle back before they
        // run.
        EXPECT_THAT(Calls, IsEmpty());
        Step(2);
        // "complete" comes first although OnStop was registered first. After a sound that did
        // play, the order is the other way round.
        EXPECT_THAT(TakeCalls(), ElementsAre("complete", "stop"));
    }
    EXPECT_FALSE(Controller::PlayRandom(std::vector<Clip>()).Start());
    // The default groups have the ids 0 to 2, so 3 doesn't exist.
    EXPECT_FALSE(Controller::Play({"a"}).Group(3).Start());
    EXPECT_THAT(TakeErrors(), ElementsAre("Audio ► ArgumentNull - AudioClips can not be empty!",
                                          StartsWith("Audio Groups are not initialized!")));
}

TEST_F(AudioEngineTest, StreamsAreReusedAndAnOldHandleNeverReachesTheNewSound) {
    PlayingSound first = Controller::Play({"a"})
                             .OnComplete([] { throw std::runtime_error("oops"); })
                             .OnComplete(Note("complete"))
                             .OnStop(Note("stop"))
                             .Start();
    const PlayingSound second = Controller::Play({"a"}).Start();
    const auto source = first.TryGetSource();
    // The same clip played twice takes two streams, and looking it up by name gives the earlier
    // one.
    EXPECT_FALSE(source == second.TryGetSource());
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(Effects().GetPlaying("A") == first);
    Pass(1.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("stop", "complete"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Audio On Complete runtime_error - oops"));
    // Handles of sounds that have ended compare equal, whichever sound they stood for.
    EXPECT_TRUE(first == second);

    Effects().StopSounds(1);  // Mustn't leave a fade on the free streams.
    const PlayingSound third = Controller::Play({"b"}).Start();
    EXPECT_TRUE(third.TryGetSource() == source);
    // The stream now belongs to "b". The old handle must not change its volume or stop it, yet a
    // callback added this late still runs.
    first.Volume(0.2f).OnComplete(Note("late")).Stop();
    Pass(0.5f);
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_EQ(third.Volume(), 1);
    EXPECT_THAT(Calls, ElementsAre("late"));
}

TEST_F(AudioEngineTest, AStartedRequestForwardsOrRefusesChanges) {
    AudioHandler request = Controller::Play({"a"});
    request.StartTime(2.25f).Pitch(0.5f).OnComplete(Note("complete")).OnStop(Note("stop"));
    // One second of clip at pitch 0.5 lasts 2 seconds. The conversion also starts the request,
    // which is why some of the changes below are refused.
    EXPECT_FLOAT_EQ(static_cast<float>(request), 2);
    // Pitch and volume pass on to the running sound, while the pause rule and the number of
    // repetitions are refused with an error.
    request.Pitch(3).Volume(0.5f).IgnorePause(true).Loops(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Audio ► Can't be changed Ignore Pause after start",
                                          StartsWith("Audio: [FX] AudioSources [a] Set repetitions not supported")));
    // The start at 2.25 wraps round the one-second clip to 0.25, and the 0.75 seconds left take
    // 0.25 at pitch 3.
    EXPECT_FLOAT_EQ(static_cast<float>(request), 0.25f);
    EXPECT_EQ(request.Playing().Volume(), 0.5f);
    // The change went to the running sound, and the request keeps its own value.
    EXPECT_EQ(request.Volume(), 1);
    Pass(0.4f);
    request.Playing();
    Pass(2);
    EXPECT_THAT(Calls, ElementsAre("stop", "complete", "stop"));
}

TEST_F(AudioEngineTest, MusicJoinsItsOwnTrackAndReplacesAnother) {
    const PlayingSound first = Controller::PlayMusic("a");
    Pass(1.5f);
    // The same track isn't started again: the new volume applies to the running stream, and
    // without looping it ends with its second round, at 2.
    PlayingSound joined = Controller::PlayMusic("a", 0.5f, false).OnComplete(Mark("end"));
    EXPECT_TRUE(joined == first);
    EXPECT_EQ(first.Volume(), 0.5f);

    const PlayingSound second = Controller::PlayMusic("b");
    // The first track is logged as one that can't be stopped. It plays on beside "b" to its own
    // end, whereas "c" does replace "b".
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[MUSIC] Sound a cannot be stopped due to SOLO playback")));
    Pass(1);
    Controller::PlayMusic("c");
    EXPECT_FALSE(second);
    EXPECT_THAT(Timeline, ElementsAre(At("a", 0), At("b", 1.5f), At("end", 2), At("c", 2.5f)));
}

TEST_F(AudioEngineTest, AFadeGivesWayToTheNextAndToTheSoundsEnd) {
    PlayingSound sound = Controller::Play({"a"}).Loop(true).Start();
    // The second fade takes over from the volume reached so far, and the callback of the first is
    // dropped.
    sound.FadeVolume(0, 1, Note("replaced")).FadeVolume(0.5f, 0.5f, Note("half"));
    Pass(1.5f);
    EXPECT_EQ(sound.Volume(), 0.5f);
    // Stopping drops the pending fade with its callback, so "stopped" is not noted.
    sound.FadeVolume(0, 1, Note("stopped")).Stop();

    // Half a second of the clip is left, less than the 2 seconds asked for the fade.
    const PlayingSound ending = Controller::Play({"b"}).StartTime(0.5f).Start();
    EXPECT_EQ(Controller::StopSound("b", 2), 1);
    Pass(0.25f);
    // The fade is shortened to the 0.5 seconds that remain, so halfway through them the volume is
    // 0.5. Over 2 seconds it would still be 0.875.
    EXPECT_NEAR(ending.Volume(), 0.5f, 0.05f);
    Pass(1);
    EXPECT_THAT(Calls, ElementsAre("half"));
}

TEST_F(AudioEngineTest, ACallersSourceLeavesThePoolHoweverItsSoundEnds) {
    Controller::Play({"a"}).OnComplete(Note("ended")).Start(OwnSource());
    PlayingSound faded = Controller::Play({"b"}).Volume(0).OnStop(Note("faded")).Start(OwnSource());
    EXPECT_FALSE(faded.TryGetSource());
    faded.Stop(1);
    const auto doomed = OwnSource();
    Controller::Play({"a", "b"}).Loop(true).OnStop(Note("destroyed")).Start(doomed);
    // The source disappears while its looped sequence is playing. The changes to the group that
    // follow must cope with the gap.
    DestroyImmediate(doomed);
    Effects().SetVolume(0.5f);
    Effects().Mute(true, false);
    Pass(1.1f);
    // The sound at volume 0 has nothing to fade and is noted first; "ended" comes last, after its
    // full second.
    EXPECT_THAT(Calls, ElementsAre("faded", "destroyed", "ended"));

    // The listener notes the number of streams it is given. Zero means that none of the three
    // callers' sources is still counted.
    Effects().OnStopSound += [this](const std::string&, int& streams) { Calls = {std::to_string(streams)}; };
    Effects().Release();
    EXPECT_THAT(Calls, ElementsAre("0"));
}

TEST_F(AudioEngineTest, OutsidePlayersAddToTheCounts) {
    // Stands for a player outside the engine that has two streams of "a" and adds them to the
    // count it is handed.
    const auto radio = [](const std::string& name, int& counter) { counter += name == "a" ? 2 : 0; };
    // Registered before the radio, so its exception would hide the radio's count if it ended the
    // round of listeners.
    Music().OnStopSound += [](const std::string&, int&) { throw std::runtime_error("oops"); };
    Music().OnStopSound += radio;
    Music().OnSoundPlayingRequest += radio;
    EXPECT_TRUE(Controller::IsSoundPlaying("a", false));
    Controller::Play({"b", "a"}).Start();
    EXPECT_EQ(Controller::StopSound(""), 0);
    // One sequence of the engine's own and the two of the radio. The sequence counts although it
    // is still in "b".
    EXPECT_EQ(Controller::StopSound("a"), 3);
    EXPECT_FALSE(Effects().IsSoundPlayingAny());
    // A single error for two calls of StopSound: the empty name doesn't reach the outside players.
    EXPECT_THAT(TakeErrors(), ElementsAre("Audio group MUSIC runtime_error - oops"));
}

TEST_F(AudioEngineTest, APhraseMovesTheMouthUnlessVoicesAreMuted) {
    const Action<bool> mouth = [this](bool talking) { Mark(talking ? "open" : "shut")(); };
    EXPECT_TRUE(Controller::Play({"a"}).StartPhrase(mouth));
    // Past the end of the phrase, so the mouth has shut before the voices are muted.
    Pass(1.5f);
    Controller::GetGroup(AudioGroupSettings::VOICE)->Mute(true, false);
    EXPECT_FALSE(Controller::Play({"a"}).StartPhrase(mouth));
    // The mouth opens just before the clip starts. The muted phrase adds nothing, neither a clip
    // nor a movement.
    EXPECT_THAT(Timeline, ElementsAre(At("open", 0), At("a", 0), At("shut", 1)));
}

// Both parameters are taken by value, so the coroutine owns them while it waits. References to
// temporaries would dangle after the first suspension.
Routine After(PlayingSound sound, Action<> then) {
    co_await sound;
    then();
}

TEST_F(AudioEngineTest, ASceneSwitchStopsAllButMusicAndHoldsBackNewSounds) {
    const PlayingSound music = Controller::PlayMusic("a");
    // The voice loops, so it can end here only by being stopped.
    const PlayingSound voice = Controller::PlayVoice("b", 1, true);
    CoroutineHandler::Start(After(voice, Note("went on")));
    SceneLoaderBase::SwitchToScene("B");
    // Waits for the stretch of the scene switch in which new sounds are refused.
    ASSERT_TRUE(PassUntil([] { return !Controller::IsValidPlay(); }));
    EXPECT_FALSE(voice);
    EXPECT_FALSE(Controller::Play({"c"}).OnComplete(Note("complete")).Start());
    // Stops at a noted call as well, so the check below fails if a callback came while sounds were
    // still held back.
    ASSERT_TRUE(PassUntil([this] { return Controller::IsValidPlay() || !Calls.empty(); }));
    EXPECT_TRUE(Controller::IsValidPlay());
    ASSERT_TRUE(FinishTransition());
    Pass(2);
    // The coroutine went on when the voice was stopped. The refused "c" doesn't report completion
    // even 2 seconds later.
    EXPECT_THAT(Calls, ElementsAre("went on"));
    EXPECT_TRUE(music.IsPlaying());

    Controller::ReleaseOnChangeScene(false);
    const PlayingSound kept = Controller::PlayVoice("b", 1, true);
    SceneLoaderBase::SwitchToScene("C");
    // Ends at whichever comes first, a refusal of sounds or the end of the load. With the release
    // turned off it should be the latter.
    ASSERT_TRUE(PassUntil([] { return !Controller::IsValidPlay() || !SceneLoaderBase::IsLoadingLevel(); }));
    EXPECT_EQ(CurrentScene(), "C");
    EXPECT_TRUE(kept.IsPlaying());
}

TEST_F(AudioEngineTest, ASoundThatIsHeldBackOnlyStopsASecondLater) {
    AudioHandler request = Controller::Play({"a"});
    SceneLoaderBase::SwitchToScene("B", 10);
    // Keeps the load half done, so sounds stay held back while the test waits.
    SceneLoaderBase::ChangeLoadProgress(0.5f);
    CoroutineHandler::Start(After(request.OnComplete(Mark("complete")).OnStop(Mark("stop")).Start(), Mark("went on")));
    Pass(2);
    SceneLoaderBase::ChangeLoadProgress(0.6f);
    Step();
    // "complete" is absent because the clip didn't play. The coroutine goes on at 2, when the load
    // moves, and not with the stop at 1.
    EXPECT_THAT(Timeline, ElementsAre(At("stop", 1), At("went on", 2)));
}

TEST_F(AudioEngineTest, OnlyWhatIsSavedOutlastsARestart) {
    Controller::SetVolume(0.005f, true);
    Controller::SetVolume(1, false);
    // A volume of 0.005 is low enough to count as muted for advertisements, and the louder value
    // set without saving doesn't lift that.
    EXPECT_TRUE(AdsInterop::muteSounds());
    Controller::SetMusicVolume(0.25f, true);
    Controller::SetSoundsVolume(0.5f, false);
    Controller::EnableSounds(false, true);
    EXPECT_FALSE(Controller::IsEnabledSounds());
    // Unmutes the effects after all groups were muted, and saves it. That is why sounds count as
    // enabled after the restart while the music is still muted.
    Effects().Mute(false, true);

    Launch();
    EXPECT_EQ(Controller::GetVolume(), 0.005f);
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_TRUE(Controller::IsEnabledSounds());
    // The 0.5 was set without saving, so the effects are back at full volume.
    EXPECT_EQ(Effects().Volume(), 1);
    EXPECT_EQ(Music().Volume(), 0.25f);
    EXPECT_TRUE(Music().IsMuted());
    EXPECT_THAT(Preferences::All(),
                IsSupersetOf({Key("ZRQMainVolume"), Key("zrqgroupvolumeMUSIC"), Key("zrqgroupmutedVOICE")}));
}

TEST_F(AudioEngineTest, OnlyTheEditorWarnsOfLikelyMistakes) {
    for (const PlatformKind platform : {PlatformKind::Editor, PlatformKind::Desktop}) {
        Settings.Platform.Device.Kind = platform;
        Launch();
        // The request is dropped at the end of the line without having been started, which is the
        // first mistake.
        Controller::Play({"a", "b"}).Volume(1);
        Controller::Play({"a"}).DisableWarning();
        // A sound that loops without end doesn't complete, so its callback would wait for nothing.
        Controller::Play({"a"}).Loop(true).OnComplete(Note("never")).Start();
        // The looped "a" and 15 of these make 16 streams. One more follows, yet the warning comes
        // once.
        for (int i = 0; i < 16; ++i) {
            Controller::Play({"b"}).Start();
        }
    }
    // Three errors from two runs: the desktop run adds none.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("you did not call Start()\n"), HasSubstr("while the sound is in the loop"),
                            AllOf(HasSubstr("Too many [16] sound streams"), HasSubstr("now:\n0. a\n1. b\n"))));
}

class AudibleEngineTest : public AudioEngineTest {
protected:
    /// After what came before has rung out.
    float Loudness() {
        // Plays and discards a tenth of a second, so that earlier sounds don't count in the
        // measurement.
        Ears.Loudness(*Running, 0.1f);
        return Ears.Loudness(*Running, 1);
    }

    /// How often a second the sound swings upwards.
    float Frequency() {
        Ears.Record(*Running, 0.1f);
        const auto samples = Ears.Record(*Running, 1);
        // The threshold follows the loudest sample, so the count doesn't depend on the volume.
        const float threshold = std::ranges::max(samples) / 4;
        int swings = 0;
        bool isHigh = false;
        for (const float sample : samples) {
            swings += !isHigh && sample > threshold;
            // The state flips only beyond the threshold on either side, so ripples near zero don't
            // count. With a threshold of 0.1, the samples 0.2, 0.05, 0.2 make one swing and 0.2,
            // -0.2, 0.2 make two.
            isHigh = std::abs(sample) > threshold ? sample > 0 : isHigh;
        }
        return static_cast<float>(swings);
    }

    // Looped, so the level stays steady for as long as a test measures.
    static PlayingSound StartTone() { return Controller::Play({"Tone"}).Loop(true).Start(); }

    static constexpr float Silence = 1e-4f;
    // Built before SetUp runs, so Launch already boots with these speakers as the output.
    support::Speakers Ears{Settings};
};

TEST_F(AudibleEngineTest, VolumesMultiplyAndEveryMuteSilences) {
    PlayingSound tone = StartTone();
    const float full = Loudness();
    ASSERT_GT(full, 0.01f);
    tone.Volume(0.5f);
    Effects().SetVolume(0.5f);
    Controller::SetVolume(0.8f, false);
    // 0.5 for the sound, 0.5 for its group and 0.8 for the whole make 0.2.
    EXPECT_NEAR(Loudness() / full, 0.2f, 0.01f);

    tone.Mute(true);
    // Unmuting the group must not lift the sound's own mute.
    Effects().Mute(false, false);
    EXPECT_LT(Loudness(), Silence);
    Effects().Mute(true, false);
    tone.Mute(false);
    // A sound started in a muted group has to be silent from its beginning.
    StartTone();
    EXPECT_LT(Loudness(), Silence);

    Controller::PlayMusic("Tone");
    EXPECT_NEAR(Loudness() / full, 0.3f, 0.015f);
    // The two tones in the muted group count as playing, and the music makes the third.
    EXPECT_EQ(Controller::StopSound("tone"), 3);
    EXPECT_LT(Loudness(), Silence);
}

TEST_F(AudibleEngineTest, PitchFollowsTheTimeScaleOnlyWhenAsked) {
    PlayingSound tone = StartTone();
    Time::SetScale(0.5f);
    // Measured at half time scale, where the pitch doesn't follow yet, so this is the clip's plain
    // pitch.
    const float plain = Frequency();
    ASSERT_GT(plain, 100);
    tone.Pitch(1.5f);
    EXPECT_NEAR(Frequency() / plain, 1.5f, 0.1f);
    AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    // The sound's 1.5 times the time scale of 0.5 gives 0.75.
    EXPECT_NEAR(Frequency() / plain, 0.75f, 0.05f);
    tone.Stop();

    const auto source = Controller::Play({"a"}).Start().TryGetSource();
    Time::SetScale(2);
    Step();
    EXPECT_EQ(source->Pitch, 2);
}

TEST_F(AudibleEngineTest, SoundsAndGroupsFadeOut) {
    PlayingSound tone = StartTone();
    const float full = Loudness();
    tone.Stop(4);
    // Over 4 seconds the level falls by a quarter each second, so the first second runs from 1 to
    // 0.75 and averages 0.875.
    for (const float level : {0.875f, 0.625f, 0.375f, 0.14f, 0.f}) {
        EXPECT_NEAR(Ears.Loudness(*Running, 1) / full, level, 0.03f);
    }
    EXPECT_FALSE(tone);

    StartTone();
    Time::SetScale(0);
    std::vector<float> steps;
    Effects().OnGroupVolumeChanged += [&](float volume) { steps.push_back(volume); };
    // The fade runs although the game's time stands still. A target of -1 ends at 0, as the last
    // step shows.
    Effects().SetVolume(-1, 0.8f, false);
    EXPECT_GT(Ears.Loudness(*Running, 0.6f), full / 3);
    EXPECT_LT(Loudness(), Silence);
    EXPECT_THAT(steps, Pointwise(FloatNear(1e-5f), {0.6f, 0.4f, 0.2f, 0.f}));
}

TEST_F(AudibleEngineTest, ASequenceIsSilentInItsPauses) {
    Controller::Play({"||0.5", "Tone", "||0.5", "Tone"}).Start();
    // The first tone is due at 0.5, inside the listening window from 0.45 to 0.7. The next silent
    // window ends at 1, before the second tone can begin.
    for (const float pause : {0.45f, 0.3f}) {
        EXPECT_LT(Ears.Loudness(*Running, pause), Silence);
        EXPECT_GT(Ears.Loudness(*Running, 0.25f), 0.005f);
    }
}

}  // namespace
}  // namespace zrq
