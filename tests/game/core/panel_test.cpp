/*
 * Follows a panel from sliding in to leaving: what it blocks meanwhile, how its column scrolls,
 * and how an item is pulled out, flies back or ends its task. Panels are opened and sent away
 * through PanelController's static calls, which deal with one current panel. Both movements take
 * time, so a test lets some pass before it relies on the result. The sandbox's own small panels
 * serve for behaviour, and the shipped ones only for the size of their touch areas.
 */
#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sandbox.h"
#include "support/screens.h"

namespace game {
namespace {

using namespace testing;
using Panel = SandboxTest;

TEST_F(Panel, SlidesInBlocksTheSceneAndLeavesAgain) {
    int calls = 0;
    PanelController::ReturnPanel([&] { ++calls; });
    const auto panel = PanelController::ActivatePanel(PanelType::CleaningPanel, [&] { ++calls; });
    EXPECT_EQ(panel->GetName(), "CleaningPanel");
    // Read before any time has passed, so this is where the slide begins.
    EXPECT_EQ(panel->PanelRect->AnchoredPosition().x, 600);
    EXPECT_EQ(panel->PanelObjects[0]->Name, "Brush1");
    EXPECT_EQ(panel->PanelObjects[0]->ScrollPlace->GetName(), "Brush1(Clone).place");
    Step();
    EXPECT_EQ(panel->CurrentCenterObject, panel->PanelObjects[1]);
    Pass(1);
    // Two callbacks have been handed over by now, one of them to a ReturnPanel with no panel open,
    // and together they may have made only one call.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Pointers::ReachPoint(NodeAt("Drum")));

    PanelController::ReturnPanel([&] { ++calls; });
    // The second panel opens while the first is still leaving. By the time it is in, the first is
    // destroyed, so its Ref reads false, and the scene behind is still blocked.
    const auto next = OpenPanel(PanelType::IroningPanel);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(PanelController::GetPanel(), next);
    EXPECT_FALSE(Pointers::ReachPoint(NodeAt("Drum")));

    PanelController::ReturnPanel();
    Pass(1);
    // There is no such panel in the sandbox's folder. The failed opening returns null and logs an
    // error, and it must not leave the scene blocked behind a panel that never came.
    EXPECT_FALSE(PanelController::ActivatePanel(PanelType::GluePanel));
    EXPECT_THAT(TakeErrors(), ElementsAre("Panel GluePanel not found at path - SandboxPanels/"));
    EXPECT_TRUE(Pointers::ReachPoint(NodeAt("Drum")));
}

TEST_F(Panel, EveryItemComesOutWithOneFlickOnEveryShapeOfScreen) {
    for (const glm::ivec2& size : support::ScreenShapes) {
        for (const int index : {0, 1, 2}) {
            // Set before Enter, which boots the scene again, so each pair of screen shape and item
            // starts with a new panel on the right screen.
            Settings.Platform.Device.ScreenSize = size;
            Enter();
            const auto panel = OpenPanel();
            const auto item = panel->PanelObjects[index];
            const Rect onScreen = Canvases::ScreenRect(item->GetNode());
            EXPECT_LT(onScreen.Max.x, size.x);
            // The item has to lie within the rightmost 300 layout units. At a scale factor of 0.5,
            // for example, that is a strip of 150 pixels.
            EXPECT_GT(onScreen.Min.x, size.x - Units(300, 0).x);

            Press(onScreen.Center());
            // A single Move jumps straight to the target, as a quick flick does, with no steps in
            // between that could help the item come loose.
            Move(At("Owl"));
            EXPECT_EQ(item->GetNode().Parent(), panel->Front);
            Pass(0.3f);
            EXPECT_THAT(item->GetNode().Position(), IsNear(NodeAt("Owl").Position()));
            Release();
        }
    }
}

TEST_F(Panel, AnItemDraggedAlongScrollsTheColumnUntilItIsPulledSideways) {
    const auto panel = OpenPanel();
    const auto item = panel->PanelObjects[1];
    const Vec2 start = ScreenPoint(item->GetNode());
    Press(start);
    // 45 units sideways still count as scrolling and 55 below as pulling out, so the limit lies
    // somewhere between. The column follows the finger's 200 units upwards to within 175 to 205.
    Slide(start + Units(-45, 200), 0.5f);
    EXPECT_FALSE(item->Unattached);
    EXPECT_NEAR(panel->Drag->LocalPosition().y, 190, 15);

    Slide(start + Units(-55, 200));
    EXPECT_TRUE(item->Unattached);
    // While one item is out, neither its neighbours nor the arrows can be used.
    EXPECT_FALSE(Pointers::ReachPoint(panel->PanelObjects[2]->GetNode()));
    EXPECT_FALSE(panel->ArrowUp->IsUsable());

    Release();
    Land();
    EXPECT_EQ(item->Status, ObjectStatus::Active);
    EXPECT_EQ(item->GetNode().Parent(), item->ScrollPlace);
    // The item hangs in the column again, so standing at PanelRect's position means that the
    // column has scrolled back as well.
    EXPECT_THAT(item->GetNode().Position(), IsNear(panel->PanelRect->Position()));
    EXPECT_TRUE(Pointers::ReachPoint(panel->PanelObjects[2]->GetNode()));
}

TEST_F(Panel, TheArrowsStepOneItemAtATimeAndFadeAtTheEnds) {
    const auto panel = OpenPanel();
    Node& up = panel->ArrowUp->GetNode();
    Node& down = panel->ArrowDown->GetNode();
    // The middle item is in the centre at first, so one tap leads to index 0. If the tap down
    // right after it counted, the centre would be back at index 1.
    Tap(up);
    Tap(down);  // Too soon.
    Pass(0.5f);
    EXPECT_EQ(panel->CurrentCenterObject, panel->PanelObjects[0]);
    EXPECT_THAT(panel->PanelObjects[0]->GetNode().Position(), IsNear(panel->PanelRect->Position()));
    EXPECT_EQ(panel->PanelObjects[0]->GetNode().LocalScale().x, panel->PanelBigScale);
    EXPECT_EQ(panel->PanelObjects[1]->GetNode().LocalScale().x, panel->PanelLittleScale);
    EXPECT_EQ(up.GetComponent<Image>()->GetColor(), GlobalSettings::Current().InactivaPanelButtonColor);

    // Two taps lead from index 0 to 2, the last item. The third must change nothing.
    for (int i = 0; i < 3; ++i) {
        Tap(down);
        Pass(0.5f);
    }
    EXPECT_EQ(panel->CurrentCenterObject, panel->PanelObjects[2]);
    EXPECT_EQ(up.GetComponent<Image>()->GetColor(), Color::White());
    EXPECT_NE(down.GetComponent<Image>()->GetColor(), Color::White());
}

TEST_F(Panel, EveryArrowAndItemOfEveryShippedPanelTakesAFingerOf130Units) {
    // The widest area that takes touches on the node or below it, in layout units; zero if none does.
    const auto reach = [](Node& node) {
        Vec2 widest{};
        for (const auto& graphic : node.GetComponentsInChildren<Graphic>()) {
            if (graphic->IsActiveAndEnabled() && graphic->TakesTouches()) {
                const Rect hit = support::OnScreenHitRect(*graphic);
                // Width and height are compared separately, so they may come from different
                // graphics. Dividing by the pixels in one unit turns 260 pixels at a scale factor
                // of 2 into 130 units.
                widest = glm::max(widest, hit.Size() / Units(1, 1));
            }
        }
        return widest;
    };
    // Turns the controller from the sandbox's panels to the shipped ones.
    ComponentAt<PanelController>("Managers").ResourcePanelsPath = "Panels/";
    const std::vector<std::string> paths = Resources::List("Panels");
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.rfind('/') + 1);
        // The file's name has to be a member of PanelType: "Panels/CleaningPanel" gives
        // "CleaningPanel". For a name that is none, value() throws.
        const auto panel = OpenPanel(ParseEnum<PanelType>(name).value());
        for (const auto& arrow : {panel->ArrowUp, panel->ArrowDown}) {
            const Vec2 size = reach(arrow->GetNode());
            EXPECT_GE(std::min(size.x, size.y), support::FingerUnits)
                << name << "/" << arrow->GetNode().GetName() << ": " << size.x << " x " << size.y;
        }
        for (const auto& item : panel->PanelObjects) {
            const Vec2 size = reach(item->GetNode());
            // An album's place is only dropped on; everything else is taken out with a finger.
            if (size != Vec2{}) {
                EXPECT_GE(std::min(size.x, size.y), support::FingerUnits)
                    << name << "/" << item->Name << ": " << size.x << " x " << size.y;
            }
        }
        PanelController::ReturnPanel();
        Pass(1);
    }
}

// Overrides nothing: its mere presence on the managers' node keeps the panel. Without it, the same
// drag into the basin leaves the item Completed and sends the panel away, as the Road test shows.
class Keeper : public Component, public IPanelKeeper {};

TEST_F(Panel, StaysForTheNextTaskInAGameThatKeepsIt) {
    NodeAt("Managers").AddComponent<Keeper>();
    const auto panel = OpenPanel();
    const auto item = panel->PanelObjects[0];
    Drag(item->GetNode(), NodeAt("Basin"));
    Pass(2);
    EXPECT_EQ(PanelController::GetPanel(), panel);
    EXPECT_EQ(item->Status, ObjectStatus::Active);
    EXPECT_EQ(item->GetNode().Parent(), item->ScrollPlace);
}

TEST_F(Panel, AnItemTakenOffTheListGoesBackWhereItWas) {
    const auto panel = OpenPanel();
    // A copy, since the calls below change the panel's own list. It keeps the first order for
    // comparison.
    const auto all = panel->PanelObjects;
    PanelController::SetPanelObject(all[1], true, false, true);
    EXPECT_THAT(panel->PanelObjects, ElementsAre(all[0], all[2]));
    PanelController::SetPanelObject(all[1], false, false, true);
    // The item has to return to index 1. Added at the end, it would give the order 0, 2, 1 and
    // fail here.
    EXPECT_EQ(panel->PanelObjects, all);

    PanelController::SetPanelObject(all[2], true, true, true);
    Step();
    EXPECT_THAT(panel->PanelObjects, ElementsAre(all[1]));
    EXPECT_FALSE(all[0]);
}

TEST_F(Panel, AToolKeptAfterItsPanelCanStillBeDragged) {
    const auto tool = OpenPanel(PanelType::IroningPanel)->PanelObjects[0];
    tool->MoveToward(ObjectStatus::Active, NodeAt("Shelf").Position(), false, {}, NodeAt("Shelf"), true);
    // The panel leaves while the tool is still flying to the shelf. The tool hangs on the shelf's
    // node from then on, so it must outlive the panel and later return to the shelf, not to its
    // old place.
    PanelController::ReturnPanel();
    Land();
    Press(At("Shelf"));
    Slide(At("Owl"));
    EXPECT_THAT(tool->GetNode().Position(), IsNear(NodeAt("Owl").Position()));
    Release();
    Land();
    EXPECT_THAT(tool->GetNode().Position(), IsNear(NodeAt("Shelf").Position()));
}

}  // namespace
}  // namespace game
