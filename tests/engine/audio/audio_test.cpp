/*
 * Checks playback in two ways: by the positions and states that a source reports without a sound
 * device, and by the samples that reach support::Speakers. AudioTest boots a scene with one
 * source, routed through a mixer with two volumes. AudibleTest adds the speakers and measures
 * loudness while it runs the engine, so a measurement also moves playback on, and the order of
 * measurements matters.
 */
#include <fstream>
#include <numeric>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/timing/time.h"
#include "support/engine_test.h"
#include "support/speakers.h"

namespace engine {
namespace {

struct AudioTest : support::EngineTest {
    // Boots here and not in a constructor, so that members of a derived fixture, such as Ears, are
    // built with the settings before the engine starts.
    void SetUp() override {
        Settings.Files["resources/Mixer.yaml"] = "{type: AudioMixer, parameters: {Master: 0, Music: 0}}";
        Boot(R"(
children:
  - name: Radio
    components:
      - AudioSource: {clip: music/tidy_up, outputGroup: {mixer: Mixer, volumes: [Master, Music]}}
)");
        Source = ComponentAt<AudioSource>("Radio");
    }

    Ref<AudioSource> Source;
};

TEST_F(AudioTest, AClipRunsByRealTimeAndPitchWithoutADevice) {
    Time::SetScale(0);
    Source->SetClip(std::make_shared<AudioClip>(2.f));
    Source->Pitch = 2;
    Source->SetPosition(0.5f);
    Source->Play();
    // This frame does not count towards the position: 0.5 plus 0.5 s at pitch 2 is 1.5, and a
    // counted frame would add a further 0.03.
    Step();
    Pass(0.5f);
    EXPECT_NEAR(Source->Position(), 1.5f, 1e-3f);

    // Play kept the position set beforehand, but during playback it starts over from 0.
    Source->Play();
    EXPECT_EQ(Source->Position(), 0);
    Source->Loop = true;
    Step();
    // 1.25 s at pitch 2 is 2.5 s of a 2 s clip, so the loop comes round to 0.5.
    Pass(1.25f);
    EXPECT_NEAR(Source->Position(), 0.5f, 1e-3f);

    Source->Loop = false;
    // This reaches 0.5 + 1.4 = 1.9, just short of the end; the next 0.1 s passes it.
    Pass(0.7f);
    EXPECT_TRUE(Source->IsPlaying());
    Pass(0.1f);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(Source->SamplePosition(), 0);
}

TEST_F(AudioTest, PausesHoldThePosition) {
    Source->Play();
    Step();
    Source->Pause();
    Pass(1);
    EXPECT_TRUE(Source->IsPaused());
    EXPECT_FALSE(Source->IsPlaying());

    Source->Resume();
    AudioListener::SetPaused(true);
    Pass(1);
    // A paused listener holds the position, but unlike Pause it leaves the source counted as
    // playing.
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_EQ(Source->Position(), 0);

    Source->IgnoreListenerPause = true;
    Pass(1);
    EXPECT_NEAR(Source->Position(), 1, 1e-3f);
}

TEST_F(AudioTest, OneShotsOverlapAreAnnouncedAndEndWithTheirSource) {
    std::vector<std::string> started;
    Audio::ClipStarted() += [&](const AudioClip& clip) { started.push_back(clip.GetPath()); };
    const auto fanfare = Resources::Load<AudioClip>("effects/fanfare");
    const auto click = Resources::Load<AudioClip>("effects/click");
    Source->PlayOneShot(fanfare);
    Source->PlayOneShot(click);
    // There is no such clip, so nothing is played or announced, and the two sounds before it go
    // on.
    Source->PlayOneShot(Resources::Load<AudioClip>("effects/no_such_thing"));
    Pass(click->Length() + 0.1f);
    // The click is over by now, and the longer fanfare keeps the source playing.
    EXPECT_TRUE(Source->IsPlaying());

    Source->GetNode().SetActive(false);
    // On a node that is switched off, Play neither starts nor announces anything.
    Source->Play();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_THAT(started, testing::ElementsAre("effects/fanfare", "effects/click"));
}

struct AudibleTest : AudioTest {
    float Loudness(float seconds) { return Ears.Loudness(*Running, seconds); }

    /// Of a second of the tune, played from `position`.
    float LoudnessFrom(float position) {
        Source->Stop();
        // Lets the fade of the stopped sound run out, so that it does not add to the measurement.
        Loudness(0.2f);
        Source->SetPosition(position);
        Source->Play();
        return Loudness(1);
    }

    static constexpr float Silence = 1e-4f;
    support::Speakers Ears{Settings};
};

TEST_F(AudibleTest, SourceListenerAndMixerVolumesMultiply) {
    const float full = LoudnessFrom(2);
    // The loudness is divided by this below, so it has to be well above silence.
    ASSERT_GT(full, 0.005f);

    const auto mixer = Resources::Load<AudioMixer>("Mixer");
    Source->Volume = 0.5f;
    AudioListener::SetVolume(0.8f);
    mixer->SetParameter("Master", -14);
    mixer->SetParameter("Music", -6);
    // The mixer's decibels add up: -14 and -6 make -20, a factor of 0.1. With 0.5 from the source
    // and 0.8 from the listener that gives 0.04.
    EXPECT_NEAR(LoudnessFrom(2) / full, 0.04f, 0.001f);

    mixer->SetParameter("Music", -144);
    EXPECT_LT(LoudnessFrom(2), Silence);
    // Opened again so that the silence which follows is due to Mute alone.
    mixer->SetParameter("Music", 0);
    Source->Mute = true;
    EXPECT_LT(LoudnessFrom(2), Silence);
}

TEST_F(AudibleTest, StreamingSeekingAndPausingReachTheSameSamples) {
    const float sought = LoudnessFrom(5);
    // The two places must differ in loudness, or the last check would pass wherever playback had
    // got to.
    EXPECT_GT(std::abs(LoudnessFrom(0) - sought), sought / 50);

    AudioListener::SetPaused(true);
    Loudness(0.2f);
    EXPECT_LT(Loudness(2), Silence);
    AudioListener::SetPaused(false);
    Source->Pitch = 2;
    // The measurement from 0 ended at 1 s and the pause added nothing. Two seconds at pitch 2 add
    // 4, so the next second starts at 5, the place sought first.
    Loudness(2);
    Source->Pitch = 1;
    EXPECT_NEAR(Loudness(1), sought, sought / 100);
}

/// The root mean square of `count` samples from `from`.
float Level(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    // The range from `from` must hold `count` samples; multiplied by itself it gives the sum of
    // squares.
    const auto begin = samples.begin() + static_cast<long>(from);
    return std::sqrt(std::inner_product(begin, begin + static_cast<long>(count), begin, 0.f) /
                     static_cast<float>(count));
}

TEST_F(AudibleTest, ASoundRisesFromSilenceAndFadesOutWhenCutOff) {
    constexpr std::size_t Millisecond = 48;
    // Kept because one of the cuts puts another clip in its place.
    const auto tune = Source->Clip();
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"stopped", [&] { Source->Stop(); }},
        {"given another clip", [&] { Source->SetClip(Resources::Load<AudioClip>("effects/click")); }},
        {"switched off with its scene", [&] { Source->GetNode().SetActive(false); }},
    };
    for (const auto& [how, cut] : cuts) {
        SCOPED_TRACE(how);
        // Undoes the cut of the round before. The node comes first, since Play does nothing while
        // it is off.
        Source->GetNode().SetActive(true);
        Source->SetClip(tune);
        Source->SetPosition(2);  // Where the tune is loud.
        Source->Play();
        const auto played = Ears.Record(*Running, 0.3f);
        const auto start = static_cast<std::size_t>(
            std::ranges::find_if(played, [](float sample) { return sample != 0; }) - played.begin());
        // Leaves at least 0.15 s after the first sample that sounds, enough for the 20 ms compared
        // next.
        ASSERT_LT(start, played.size() / 2);
        EXPECT_LT(Level(played, start, Millisecond), Level(played, start + 10 * Millisecond, 10 * Millisecond) / 4);

        cut();
        const auto after = Ears.Record(*Running, 0.1f);
        // The first millisecond after the cut is still at least half as loud as the last one
        // before it, so the sound does not break off; 50 ms later it is gone.
        EXPECT_GT(Level(after, 0, Millisecond), Level(played, played.size() - Millisecond, Millisecond) / 2);
        EXPECT_LT(Level(after, after.size() / 2, after.size() / 2), Silence);
    }
}

TEST_F(AudibleTest, ALoopGoesOnUntilItIsSwitchedOff) {
    Source->SetClip(Resources::Load<AudioClip>("effects/click"));
    const float length = Source->Clip()->Length();
    Source->Loop = true;
    Source->Play();
    Loudness(3);
    // Two lengths take in at least one whole round, so a quiet end of the click cannot hide the
    // loop.
    EXPECT_GT(Loudness(2 * length), 0.005f);

    Source->Loop = false;
    // The round under way is played to its end, which takes one length at most.
    Loudness(length + 0.05f);
    EXPECT_LT(Loudness(1), Silence);
}

TEST_F(AudibleTest, AFloodOfSoundsLeavesTheVoicesFreeAgain) {
    const auto click = Resources::Load<AudioClip>("effects/click");
    for (int i = 0; i < 300; ++i) {
        Source->PlayOneShot(click);
    }
    Loudness(click->Length() + 1);
    // If the finished clicks kept their voices, the tune might find none to play on.
    EXPECT_GT(LoudnessFrom(2), 0.005f);
}

TEST_F(AudibleTest, ADamagedFileIsReportedOnceAndPlaysAsSilence) {
    std::filesystem::create_directories(DataFolder.Path() / "sound/music");
    std::ofstream(DataFolder.Path() / "sound/music/tidy_up.ogg") << "OggS, but no more";
    auto& folders = Engine::Settings().AssetFolders;
    // Put first, so that the damaged file is found before the real one. The scene has loaded the
    // clip by then, so its sound is read only for playing.
    folders.insert(folders.begin(), DataFolder.Path());

    EXPECT_LT(LoudnessFrom(0), Silence);
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tidy_up.ogg")));
}

}  // namespace
}  // namespace engine
