/*
 * Runs panel, hints, sounds, mascot, candies, popups and saved data together in the sandbox, where
 * the other tests look at them singly. One test follows a drag from a miss through a success to
 * the saved candies, and the other sets the clock against stacked popups. What is saved is read
 * back from the file, so it must really have been written.
 */
#include <fstream>
#include <sstream>

#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/system/preferences.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/constants.h"
#include "game/core/game_context.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/progress.h"
#include "game/core/yorla.h"
#include "sandbox.h"

namespace game {
namespace {

using namespace testing;

/// The parts of the core at work together.
class Road : public SandboxTest {
protected:
    // The popups' files are added in the constructor because SetUp boots the scene right after it.
    Road() {
        for (const std::string type : {"Pause", "Shop", "Congrats"}) {
            Settings.Files["resources/Popups/" + type + "Popup.yaml"] =
                "{extends: common/popup, components: [PopupController: {PopupAnimation: ., PopupType: " + type + "}]}";
        }
    }

    static const std::string& Mood() { return YorlAnimationController::Instance().Skeleton->AnimationName(); }
    static bool IsHinting() { return static_cast<bool>(FindObjectOfType<TipThumb>()); }

    // Tries seeds from 0 upwards until a generator's first draw from the candies' range is 2, then
    // gives that seed to the shared Random. The search ends only if the range contains 2. Call it
    // just before the draw it is meant for, as other draws would use the number up.
    static void DrawTwoCandiesNext() {
        std::uint64_t seed = 0;
        while (Generator(seed).Range(0, Constants::CandiesSpawnMax) != 2) {
            ++seed;
        }
        Random::Seed(seed);
    }

    /// What is on the disk.
    static Preferences::Table ReadSaved() {
        std::stringstream text;
        text << std::ifstream(Preferences::File()).rdbuf();
        return Preferences::Parse(text.str()).value();
    }

    std::vector<std::string> Heard;
};

TEST_F(Road, OfOneDragLeadsFromThePanelToTheWallet) {
    Audio::ClipStarted() += [this](const AudioClip& clip) { Heard.push_back(clip.GetName()); };
    const auto panel = OpenPanel();
    const auto items = panel->PanelObjects;
    TipsController::ChangeMechanics(panel, NodeAt("Basin"));
    ASSERT_TRUE(PassUntil(IsHinting));

    Drag(items[0]->GetNode(), NodeAt("Shelf"));
    EXPECT_FALSE(IsHinting());
    EXPECT_THAT(Heard, Contains(StartsWith("miss")));
    EXPECT_THAT(Mood(), StartsWith("Yorla_sad"));
    Pass(2);
    EXPECT_EQ(items[0]->GetNode().Parent(), items[0]->ScrollPlace);

    // The success in the basin draws the number of candies, so the seed must be set before the
    // drag.
    DrawTwoCandiesNext();
    Drag(items[0]->GetNode(), NodeAt("Basin"));
    EXPECT_THAT(Heard, Contains(StartsWith("success")));
    EXPECT_THAT(Mood(), StartsWith("Yorla_happy"));
    ASSERT_TRUE(PassUntil([] { return !PanelController::GetPanel(); }));
    EXPECT_EQ(items[0]->Status, ObjectStatus::Completed);
    EXPECT_EQ(items[1]->Status, ObjectStatus::Disabled);
    Pass(1);
    EXPECT_FALSE(panel);

    const auto candies = FindObjectsOfType<Candy>();
    ASSERT_THAT(candies, SizeIs(2));
    Tap(candies[1]->GetNode());
    Pass(1);
    EXPECT_THAT(ReadSaved(), Contains(Pair("GameContext_candies", VariantWith<int>(1))));

    // One candy is tapped and saved, and the other still lies there. Completing the game collects
    // it too, which makes two in the file.
    NodeAt("Managers").AddComponent<DefaultGameController>()->CompleteGame();
    EXPECT_EQ(FindObjectOfType<PopupController>()->PopupType, TPopupType::Congrats);
    // PassUntil gives false when the seven seconds run out without a hint.
    EXPECT_FALSE(PassUntil(IsHinting, 7));
    EXPECT_THAT(ReadSaved(), Contains(Pair("GameContext_candies", VariantWith<int>(2))));
}

TEST_F(Road, AClockStandsStillUntilTheLastPopupCloses) {
    auto& clock = ComponentAt<Timer>("Clock");
    auto& popups = PopupManager::Instance();
    const auto isRunning = [&] { return clock.GetNode().IsActiveSelf(); };

    popups.PopupInit(TPopupType::Pause);
    // Started under an open popup, the clock must not use up any of these two seconds.
    clock.GetNode().SetActive(true);
    Pass(2);
    popups.CloseCurrentPopup();
    Pass(2);

    popups.PopupInit(TPopupType::Pause);
    popups.PopupInit(TPopupType::Shop);
    popups.CloseCurrentPopup();
    // Three of the clock's five seconds are left, so these six would end it if closing the upper
    // popup alone set it going.
    Pass(6);
    popups.CloseCurrentPopup();
    // 2 and 2.9 seconds make 4.9, just short of five; the next 0.2 go past the end.
    Pass(2.9f);
    EXPECT_TRUE(isRunning());
    Pass(0.2f);
    EXPECT_FALSE(isRunning());
}

}  // namespace
}  // namespace game
