/*
 * Plays the whole application by touch through two launches that share one data folder. The first
 * launch changes settings, goes through every game, rates and shops; the second must find all of
 * that kept. Each step starts from the scene the last one led to, so the order of the taps is
 * itself part of what is checked.
 */
#include "engine/system/preferences.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/localization/language_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/rate/rate_me_module.h"
#include "playthroughs/family.h"
#include "support/engine_test.h"

namespace playtest {
namespace {

using namespace game;
using testing::IsEmpty;

TEST(FirstHour, AFamilyPlaysEverythingAndFindsItAllKeptTheNextTime) {
    const support::TempFolder phone;
    std::optional<Family> family(std::in_place, phone.Path(), PlatformKind::Android);
    // Plays whichever game is open, so it may be called only when a game's scene is active; the
    // tap then returns the scene that follows.
    const auto finishAndGoOn = [&] {
        EXPECT_THAT(family->Finish(Family::Scene()), IsEmpty());
        return family->Tap("NextButton");
    };

    ASSERT_EQ(Family::Scene(), "Start");
    for (const char* button : {"SettingsButton", "de", "MusicButton", "CloseButton"}) {
        family->Tap(button);
    }
    ASSERT_EQ(family->Tap("PlayButton"), "Room");
    ASSERT_EQ(finishAndGoOn(), "Loundry");
    ASSERT_EQ(finishAndGoOn(), "Yard");
    ASSERT_EQ(finishAndGoOn(), "RateMeScene");
    ASSERT_EQ(family->Tap("CloseButton"), "ChooseGame");

    EXPECT_THAT(family->Finish("CleanDirtItemsMinigame"), IsEmpty());
    ASSERT_EQ(family->Tap("NextButton"), "ChooseItemMinigame");
    ASSERT_EQ(finishAndGoOn(), "WashClothMinigame");
    ASSERT_EQ(finishAndGoOn(), "FindTraceMinigame");
    ASSERT_EQ(finishAndGoOn(), "RateMeScene");
    ASSERT_EQ(family->Tap("Star5"), "MatchItemsMinigame");
    ASSERT_EQ(finishAndGoOn(), "CleanDirtItemsMinigame");

    family->Tap("PauseButton");
    ASSERT_EQ(family->Tap("HomeButton"), "ChooseGame");
    ASSERT_EQ(family->Tap("BackButton"), "Start");
    // Counted before the shop, because the tap on Price adds ten candies that the second launch
    // must still have.
    const int earned = CandiesController::Candies();
    EXPECT_GT(earned, 0);
    ASSERT_EQ(family->Tap("ShopButton"), "Shop");
    family->Tap("Price");
    ASSERT_EQ(family->Tap("BackButton"), "Start");
    // Catches what was logged by the taps since the last finished game, which no report covers.
    EXPECT_THAT(family->Game.TakeErrors(), IsEmpty());
    const Preferences::Table kept = Preferences::All();

    // `emplace` destroys the first Family before it builds the next, so the two sessions never use
    // the folder at once.
    family.emplace(phone.Path(), PlatformKind::Android);
    EXPECT_THAT(Preferences::All(), testing::IsSupersetOf(kept));
    EXPECT_EQ(CandiesController::Candies(), earned + 10);
    EXPECT_EQ(LanguageManager::LoadedLanguage(), "de");
    EXPECT_TRUE(SoundManager::IsMusicMuted());
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());
    EXPECT_EQ(family->Tap("PlayButton"), "ChooseGame");
    EXPECT_THAT(family->Finish("Room"), IsEmpty());
    // Room was finished once in each launch, so the count shows that the first was carried over.
    EXPECT_EQ(Preferences::GetInt("room_count"), 2);
}

}  // namespace
}  // namespace playtest
