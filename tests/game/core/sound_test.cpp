/*
 * Plays the game's sounds in a small scene on the test engine and checks which clips start, in
 * what order, and whether they can be heard. `Enter` boots the scene and then appends the path of
 * each started clip to `Heard`; `TakeHeard` hands that list over and empties it, so an assertion
 * sees just what started since the last one. Where loudness matters, `support::Speakers` is built
 * from the settings before the scene boots, and then measures over a stretch of running time.
 */
#include <algorithm>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "game/core/localization/language_manager.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/sound/music_manager.h"
#include "game/core/sound/sound_data.h"
#include "game/modules.h"
#include "support/engine_test.h"
#include "support/speakers.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Loudness above which a clip counts as heard; a muted run is compared with exactly 0 instead.
constexpr float Audible = 0.002f;

struct Sound : support::EngineTest {
    Sound() { Settings.Register = RegisterModules; }

    /// A scene with sound, whose music is the tracks with these numbers.
    void Enter(const std::string& tracks = "") {
        // Without tracks the list stays empty and no music mixes with the clips a test plays. "3,
        // 5" gives one entry for the scene Test with MusicIds [3, 5].
        const std::string music = tracks.empty() ? "" : "{SceneNames: [Test], MusicIds: [" + tracks + "]}";
        Boot("children: [{extends: common/sound, components: [MusicManager: {MusicInfo: [" + music + "]}]}]");
        // Added after the boot, so a track that starts while booting is not in `Heard`.
        Audio::ClipStarted() += [this](const AudioClip& clip) { Heard.push_back(clip.GetPath()); };
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
};

TEST_F(Sound, EveryIdThatCodeMayNameHasAnEntry) {
    // Split at white space, line breaks included. Odd spellings must stay, because `Find` is given
    // this exact text.
    std::istringstream ids(R"(
        mechanics_notCompleted chest_choosen after_gift shop_opened voter_popup_opened settings_popup_opened
        button_click popup_open candies_updated sucсess_action shower_use foam_action dirty_cleaned congrats_appear
        thumb_help chooseGame_opened idle_thumb chest_opened spots_cleaned cups_placed cleaning_complete item_placed
        torn_healed ironing_complete paintings_fixed cracks_sticked floor_sweeped bucket_chosen floor_cleaned
        foam_added sponge_action choose_mop land_spray clean_foam sweep_floor wash_floor yard_scene_start
        leaves_collected book_filled junk_sweped pile_sweped rake_choose washDevice_chosen color_chosen
        cloth_boarded machine_completed cloth_pinned shampoo_given wisp_given towel_given yorka_dressed
        yorka_cleaned wash_machine_action shampoo_yorla use_brush loundry_my_cloth hang_cloth soap_boots
        all_chest_help chest_idle chest_choose congrats_appear_sfx dirt_help toy_help iron_help leaf_help
        clean_window clean_toy sweep_action spray_action)");
    Enter();
    const auto info = Resources::Load<SceneSoundInfo>("Sounds/SceneSoundInfos/Default");
    for (std::string id; ids >> id;) {
        EXPECT_TRUE(info->Find(id)) << id;
    }
}

TEST_F(Sound, EveryIdIsAudibleInEveryLanguage) {
    support::Speakers speakers(Settings);
    Enter();
    const auto languages = Resources::LoadAll<LanguageTexts>("Localization");
    // The loop below would pass on an empty list, so the count is settled first.
    ASSERT_EQ(languages.size(), 12u);
    for (const auto& language : languages) {
        LocalizationController::ChangeLanguage(language->GetName(), false);
        for (const auto& action : Resources::Load<SceneSoundInfo>("Sounds/SceneSoundInfos/Default")->Actions) {
            SCOPED_TRACE(language->GetName() + " " + action.ActionName);
            SoundManager::PlaySound(action.ActionName, true);
            // Just one clip per action: an effect, or a line from the folder named by the
            // language's first two letters, such as voice/en.
            ASSERT_THAT(TakeHeard(),
                        ElementsAre(testing::AnyOf(StartsWith("effects/"),
                                                   StartsWith("voice/" + language->GetName().substr(0, 2)))));
            EXPECT_GT(speakers.Loudness(*Running, 0.3f), Audible);
            // Both sources are stopped, or the next measurement could pick up the tail of this
            // clip.
            SoundManager::Instance().SfxSource->Stop();
            SoundManager::Instance().VoiceSource->Stop();
            Running->Step(10);  // Long enough for the same effect to play again.
        }
        // An id draws among several clips, praise among six: each of them must be heard, not only the one drawn.
        auto& voice = *SoundManager::Instance().VoiceSource;
        for (const auto& line : SoundManager::Instance().GameSoundsInfo->GetLanguageInfo(language->GetName())->Sounds) {
            voice.SetClip(line.Clip);
            voice.Play();
            EXPECT_GT(speakers.Loudness(*Running, 0.3f), Audible) << line.Clip->GetPath();
            voice.Stop();
        }
        // Drops what the lines above reported, which would otherwise spoil the first check of the
        // next language.
        TakeHeard();
    }
    auto& effects = *SoundManager::Instance().SfxSource;
    for (const auto& effect : SoundManager::Instance().GameSoundsInfo->Sfx) {
        effects.PlayOneShot(effect.Clip);
        EXPECT_GT(speakers.Loudness(*Running, 0.3f), Audible) << effect.Clip->GetPath();
        effects.Stop();
    }
}

TEST_F(Sound, EffectsDoNotStack) {
    Enter();
    SoundManager::PlaySound(SoundConstants::ChestOpenedConst);
    SoundManager::PlaySound(SoundConstants::ChestOpenedConst);
    SoundManager::PlaySound(SoundConstants::ShowerUseConst, false, true);
    SoundManager::PlaySound(SoundConstants::SpongeActionConst, false, true);
    // Four calls start two clips: the second chest call and the sponge call right after the shower
    // add nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("effects/chest", "effects/shower"));

    Pass(5);
    SoundManager::PlaySound(SoundConstants::ShowerUseConst, false, true);
    EXPECT_THAT(TakeHeard(), ElementsAre("effects/shower"));
}

TEST_F(Sound, ALineWaitsForSilenceUnlessItMustPlayAndPraiseNeverRepeats) {
    Enter();
    SoundManager::PlaySound(SoundConstants::SweepFloorConst);
    SoundManager::PlaySound(SoundConstants::ChooseMopConst);
    SoundManager::PlaySound(SoundConstants::SweepFloorConst, true);
    // The mop line is asked for while the first is being spoken and does not start. The third call
    // passes `true`, so it starts at once although it repeats the line.
    EXPECT_THAT(TakeHeard(), ElementsAre("voice/en/sweep_floor", "voice/en/sweep_floor"));

    for (int i = 0; i < 40; ++i) {
        SoundManager::PlaySound(SoundConstants::DirtyCleanedConst, true);
    }
    EXPECT_EQ(Heard.size(), 40u);
    // If praise were drawn evenly among six lines and free to repeat, forty draws would show no
    // equal neighbours only about once in 1,200 runs.
    EXPECT_EQ(std::ranges::adjacent_find(Heard), Heard.end());
}

TEST_F(Sound, AScenesOwnEntryWinsAndFaultyDataNeverHangs) {
    // Both ids of button_click are the same, and so are both tracks below. A draw that insisted on
    // something other than the last clip would find nothing here and loop for ever.
    Settings.Files["resources/Sounds/SceneSoundInfos/Test.yaml"] = R"(
type: SceneSoundInfo
SceneName: Test
Actions: [{ActionName: button_click, SoundIds: [101, 101]}, {ActionName: lost, SoundIds: [999]}]
)";
    Enter("3, 3");
    SoundManager::PlaySound(SoundConstants::ButtonClickConst, true);
    SoundManager::PlaySound(SoundConstants::ButtonClickConst, true);
    Running->Step(0.1f);
    MusicManager::ResetMusicTimer();
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("voice/en/praise_1", "voice/en/praise_1", "music/tidy_up"));

    SoundManager::PlaySound("lost");
    SoundManager::PlaySound("unheard_of");
    // An entry whose sound is missing and an id without an entry give different errors, and
    // neither throws. The two spaces after "sound" are part of the message.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sound  not found: asset - Test, action - lost"),
                                          HasSubstr("ACTION NOT FOUND - unheard_of, scene - Test")));
}

TEST_F(Sound, TracksTakeTurns) {
    Enter("3, 5");
    const std::string first = SoundManager::Instance().MusicSource->Clip()->GetPath();
    ASSERT_TRUE(PassUntil([&] { return Heard.size() == 2; }, 150));
    // The first track began before the listener was added, so the two entries are the other track
    // and then the first again.
    EXPECT_THAT(Heard, ElementsAre(testing::Ne(first), first));
}

TEST_F(Sound, MutesAreSilentAndOutlastTheRun) {
    support::Speakers speakers(Settings);
    Enter("3, 5");
    // Shows that the music can be heard at all, so that the silence further down is due to the
    // mutes.
    EXPECT_GT(speakers.Loudness(*Running, 1), Audible);
    SoundManager::MuteMusic(true);
    SoundManager::MuteSound(true);

    Enter("3, 5");
    SoundManager::PlaySound(SoundConstants::SweepFloorConst);
    // These 0.2 s are played but not judged; the second after them must be exactly silent.
    speakers.Record(*Running, 0.2f);
    EXPECT_EQ(speakers.Loudness(*Running, 1), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre());

    SoundManager::MuteMusic(false);
    EXPECT_GT(speakers.Loudness(*Running, 1), Audible);
    // The line asked for while muted is not made up for later.
    EXPECT_THAT(TakeHeard(), ElementsAre(StartsWith("music/")));
}

}  // namespace
}  // namespace game
