/*
 * Plays the two toy minigames, rubbing dirt off a toy and soaping then rinsing a soft one, with a
 * finger that takes a tool from the panel and zigzags over the toy. A drag is spread over helpers:
 * TakeTool leaves the finger down, Rub moves it until a condition holds, and the caller releases
 * it. Where an exact number of touches matters, the tests call the game's collision check
 * themselves. The later tests let the clock end, or data go missing, at awkward moments.
 */
#include <set>

#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/scenes/laundry/loundry_cloth.h"
#include "game/scenes/minigames/clean_dirt_mgame.h"
#include "game/scenes/minigames/wash_cloth_mgame.h"
#include "minigame_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ToyGameTest : public MinigameTest {
protected:
    static WashClothMgame& Wash() { return WashClothMgame::Instance(); }
    static Ref<RoomObject> DirtyOne() { return CleaningCamera::Instance().CurrentCleaningObject; }

    /// Waits for the panel, and pulls its middle item out a little.
    Ref<PanelObject> TakeTool() {
        Pass(1.2f);
        const auto tool = PanelController::GetPanel()->CurrentCenterObject;
        Press(TouchPoint(tool->GetNode()));
        // The finger is still down on return, so a caller has to go on sliding and release it in
        // the end.
        Slide(ScreenPoint(tool->GetNode()) - Vec2(100, 0), 0.5f);
        return tool;
    }

    /// Zigzags over the toy with the finger that is down.
    void Rub(Ref<Node> toy, const std::function<bool()>& isDone) {
        const Vec2 middle = ScreenPoint(*toy);
        for (int stroke = 0; !isDone(); ++stroke) {
            // The assertion leaves this helper alone, not the calling test, and keeps an
            // unreachable condition from looping forever.
            ASSERT_LT(stroke, 100);
            // Strokes switch sides while moving down 20 at a time: (-200, 220), (200, 200), and so
            // on to (-200, -180). As 21 is odd, the next sweep starts on the other side and
            // crosses the gaps of the last.
            Slide(middle + Vec2(stroke % 2 ? 200 : -200, 220 - 20 * (stroke % 21)), 0.3f);
        }
    }

    void FinishFoam() {
        TakeTool();
        Rub(Wash().CurrentLoundryCloth->GetNode(), [] { return Wash().TargetBubbles.empty(); });
        Release();
    }
};

TEST_F(ToyGameTest, ACleanToyMakesWayForAnotherWhileThePanelStays) {
    Enter("CleanDirtItemsMinigame");
    const auto panel = CleanDirtMgame::Instance().Panel;
    std::string last;
    for (int toys = 1; toys <= 3; ++toys) {
        const auto toy = DirtyOne();
        EXPECT_NE(toy->GetName(), std::exchange(last, toy->GetName()));
        TakeTool();
        // The next toy becomes current before the old one is destroyed, so the change ends the
        // rubbing and the old reference is waited on separately.
        Rub(toy->GetNode(), [&] { return DirtyOne() != toy; });
        Release();
        EXPECT_TRUE(PassUntil([&] { return !toy; }));
        EXPECT_EQ(Rewards(), toys);
        EXPECT_THAT(PanelController::Instance().ActivePanels, ElementsAre(panel));
    }
}

TEST_F(ToyGameTest, AnyDirtyToyMayComeFirst) {
    std::set<std::string> seen;
    // Each seed boots the scene afresh and shows one first toy. The loop stops at seven names, so
    // a longer ObjectsNames would need a higher limit here.
    for (Settings.Seed = 0; Settings.Seed < 60 && seen.size() < 7; ++Settings.Seed) {
        Enter("CleanDirtItemsMinigame");
        seen.insert(DirtyOne()->GetName());
    }
    EXPECT_EQ(seen.size(), CleanDirtMgame::Instance().ObjectsNames.size());
}

TEST_F(ToyGameTest, ALoneDirtyToyIsReportedAndComesAgain) {
    Enter("CleanDirtItemsMinigame");
    auto& game = CleanDirtMgame::Instance();
    game.ObjectsNames = {"duck"};
    // Brings the one toy left in the list, whichever came first. Its errors are dropped so that
    // the second call is judged alone.
    game.CompleteClean();
    TakeErrors();
    const auto first = DirtyOne();
    game.CompleteClean();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Too few toys")));
    // The same kind of toy comes again, but as a new object.
    EXPECT_NE(DirtyOne(), first);
}

TEST_F(ToyGameTest, ASoftToyIsSoapedRinsedAndFollowedByTheNext) {
    Enter("WashClothMinigame");
    const auto toy = Wash().CurrentLoundryCloth;
    FinishFoam();
    Pass(1.1f);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(toy->Dirt->Alpha(), 0);
    EXPECT_EQ(toy->GetNode().Parent(), Wash().Center);
    EXPECT_FLOAT_EQ(toy->GetNode().LocalScale().x, 1.2f);
    EXPECT_EQ(PanelController::GetPanel()->GetName(), "ShowerPanel");

    // Works for the rinse too, since it takes the middle tool of whatever panel is up and waits
    // for the refilled bubbles to run out.
    FinishFoam();
    Pass(1.1f);
    EXPECT_EQ(Rewards(), 2);
    EXPECT_FALSE(toy);
    EXPECT_TRUE(Wash().CurrentLoundryCloth);
    EXPECT_EQ(PanelController::GetPanel()->GetName(), "SoapPanel");
}

TEST_F(ToyGameTest, TheBarHasThreePartsForEachBubbleToSoapAndTwoToRinse) {
    Enter("WashClothMinigame");
    for (const auto& [stage, parts] : {std::pair{BowlWashStage::Soap, 3.f}, {BowlWashStage::Shower, 2.f}}) {
        TakeTool();
        // A single direct touch makes the bar exact: with nine bubbles it stands at 1/27 when
        // soaping and 1/18 when rinsing. Rubbing would add an unknown number of touches.
        Wash().CheckCollider(*Wash().TargetBubbles[0]->Collider, stage, Color::White(), "");
        EXPECT_FLOAT_EQ(ProgressController::Instance().ProgressBar->Value(), 1 / (parts * 9));
        Release();
        // Completes the stage, because the shower pass of the loop can start only after the soap
        // is done.
        FinishFoam();
        Pass(1);
    }
}

TEST_F(ToyGameTest, EverySoftToyComesButNoneTwiceInARow) {
    Enter("WashClothMinigame");
    std::set<std::string> seen;
    std::set<ClothLoader::ToyType> types;
    std::string last;
    for (int draw = 0; draw < 100; ++draw) {
        const std::string path = ClothLoader::GetToy()->GetPath();
        EXPECT_NE(path, std::exchange(last, path));
        seen.insert(path);
        // Drawn apart from GetToy, to show that the random pick reaches all seven values of the
        // enum.
        types.insert(ClothLoader::RandomEnumValue<ClothLoader::ToyType>());
    }
    EXPECT_EQ(types.size(), 7u);
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(ToyGameTest, AMissingToyIsReportedAndTheClockRunsOn) {
    for (const auto& [scene, toys, error, next] :
         {std::tuple{"CleanDirtItemsMinigame", "CleanToys", "Dirty toy not found, path - ObjectPrefabs/CleanToys/",
                     "ChooseItemMinigame"},
          {"WashClothMinigame", "WashToys", "Cloth not loaded on path - 'ObjectPrefabs/WashToys/",
           "FindTraceMinigame"}}) {
        // Has to be set before Enter, which boots the game with these settings. The folder is then
        // empty, and the error is matched by its beginning because the toy's name follows it.
        Settings.Files[std::string("resources/ObjectPrefabs/") + toys + ".yaml"] = "folder: {}";
        Enter(scene);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        SkipTo(1);
        ExpectCongratulation(next);
    }
}

TEST_F(ToyGameTest, TheClockMayRunOutWithAToolInTheHand) {
    for (const auto& [scene, next] :
         {std::pair{"CleanDirtItemsMinigame", "ChooseItemMinigame"}, {"WashClothMinigame", "FindTraceMinigame"}}) {
        Enter(scene);
        // TakeTool uses 1.2 + 0.5 seconds, which leaves about half a second, so the two-second
        // slide below crosses the end with the tool in hand.
        SkipTo(2.2f);
        const auto tool = TakeTool();
        Slide(ScreenPoint(NodeAt("Play")), 2);
        EXPECT_FALSE(tool);
        Release();
        ExpectCongratulation(next);
    }
}

TEST_F(ToyGameTest, TheClockMayRunOutBeforeTheShowerComes) {
    Enter("WashClothMinigame");
    // All but the last touch of the soap.
    const auto touch = [] {
        Wash().CheckCollider(*Wash().TargetBubbles[0]->Collider, BowlWashStage::Soap, Color::White(), "");
    };
    // Ends with a single bubble at step 2, one touch short of its three. The size is tested first,
    // so the index is read only in the last stretch.
    while (Wash().TargetBubbles.size() > 1 || Wash().TargetBubbles[0]->Step < 2) {
        touch();
        Step();
    }
    // The last touch comes with half a second to go, so the change to the shower falls after the
    // end.
    SkipTo(0.5f);
    touch();
    ASSERT_TRUE(PassUntil([] { return Clock().Finished; }));
    Pass(3);
    EXPECT_FALSE(PanelController::GetPanel());  // No shower under the popup.
    ExpectCongratulation("FindTraceMinigame");
}

TEST_F(ToyGameTest, NoSoftToyComesAfterTheEnd) {
    Enter("WashClothMinigame");
    FinishFoam();
    Pass(1);
    FinishFoam();
    // Set by hand right after the rinse, before the next toy has come, so its arrival meets a
    // finished game.
    Clock().Finished = true;
    Pass(3);
    EXPECT_FALSE(Wash().CurrentLoundryCloth);
    EXPECT_FALSE(PanelController::GetPanel());
}

}  // namespace
}  // namespace game
