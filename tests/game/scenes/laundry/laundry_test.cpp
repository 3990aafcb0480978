/*
 * Plays the laundry scene by touch, from the choice of a colour through washing and drying to the
 * dressing of Yorla, and checks the stages on the way. The helpers build on each other:
 * `ReachDrying` runs `WashBoots`, which runs `WashByMachine`, which runs `LoadMachine`, so a test
 * can begin where its subject does. They have to follow the scene's own order, because a panel or
 * cloth that a later step looks for comes out only when the earlier one is done. Between touches
 * `Await` lets game time pass until a condition holds.
 */
#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/enum_names.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/settings.h"
#include "game/modules.h"
#include "game/scenes/laundry/bubble_spawner.h"
#include "game/scenes/laundry/clean_boots_controller.h"
#include "game/scenes/laundry/dress_constructor.h"
#include "game/scenes/laundry/fill_water_controller.h"
#include "game/scenes/laundry/floor_shadow.h"
#include "game/scenes/laundry/give_stuff_controller.h"
#include "game/scenes/laundry/shower_effects.h"
#include "game/scenes/laundry/wash_controller.h"
#include "game/scenes/laundry/wash_tools.h"
#include "game/scenes/laundry/yorla_take_controller.h"
#include "game/scenes/laundry/zoom_machine_controller.h"
#include "platform/headless/headless.h"
#include "support/engine_test.h"
#include "support/screens.h"

namespace game {
namespace {

using testing::ElementsAre;

// Opaque on purpose: some checks compare whole colours, alpha included.
constexpr Color Lilac{0.8f, 0.6f, 1, 1};

/// Plays the real scene. Each helper takes it one step on, and throws if it doesn't get there.
class LaundryTest : public support::EngineTest {
protected:
    void SetUp() override {
        Settings.Register = RegisterModules;
        Settings.BootScene = "Loundry";
        Settings.Platform.Graphics = platform::MakeHeadlessRenderer();  // Costs nothing until a test looks.
        Boot();
        AwaitPanel("LoundryColorPanel");
    }

    static LoundryController& Laundry() { return *LoundryController::Instance(); }
    // Follows the scene's current choice at each call, so it is of use only once a device has been
    // picked.
    static WashDevice& Device() { return *Laundry().CurrentWashDevice; }
    static int Rewards() { return CandyCollector::Instance().Rewards(); }
    // Looks at the whole hierarchy, so a node under a hidden parent doesn't count as shown.
    static bool Shows(const std::string& path) { return NodeAt(path).IsActiveInHierarchy(); }
    template <class T>
    static T& Stage() {
        return *LoundryController::Get<T>();
    }
    template <class T = PanelObject>
    static Ref<T> Item(int index) {
        // An index means another item as soon as the next panel is out. Tests that need an item
        // later keep its `Ref` while its own panel is up.
        return PanelController::GetPanel()->PanelObjects.at(index).As<T>();
    }

    void Await(const std::string& what, const std::function<bool()>& condition) {
        if (!PassUntil(condition, 15)) {
            // An exception ends the test from any depth, also from helpers that return a value,
            // where an ASSERT would not compile.
            throw std::runtime_error("Waited in vain for " + what);
        }
    }

    void AwaitPanel(const std::string& name) {
        Await(name, [&] {
            const auto panel = PanelController::GetPanel();
            // The right name is not enough: while the panel still slides, its items move away from
            // the point a touch is aimed at.
            return panel && panel->GetName() == name && !Tween::IsTweening(panel->PanelRect);
        });
    }

    /// Until one can be touched.
    Ref<LoundryCloth> AwaitCloth() {
        Ref<LoundryCloth> found;
        Await("a cloth", [&] {
            for (const auto& cloth : FindObjectsOfType<LoundryCloth>()) {
                // The last match wins, and a cloth found in an earlier poll is kept while the
                // blocker is still up.
                found = cloth->Status == ObjectStatus::Active && !cloth->FlyBlocker ? cloth : found;
            }
            return found && !NodeAt("EventBlocker").IsActiveSelf();
        });
        Pass(0.6f);
        return found;
    }

    /// Carries the panel's middle item there.
    void Fetch(const std::string& panel, const std::string& target) {
        AwaitPanel(panel);
        // In the water panel the middle item is number 1, which leaves number 0 to tests that try
        // to bring a second one.
        Drag(PanelController::GetPanel()->CurrentCenterObject->GetNode(), NodeAt(target));
    }

    void ConfirmDress() {
        Tap(NodeAt("ConfirmDress"));
        AwaitPanel("WashDevicePanel");
    }

    void Choose(const std::string& device) {
        ConfirmDress();
        // The panel holds copies of the devices, hence the suffix in the name.
        Tap(NodeAt(device + "(Clone)"));
        Tap(NodeAt("ConfirmDevice"));
    }

    void PutInNextCloth() { Drag(AwaitCloth()->GetNode(), *Device().ClothPlace); }

    // Leaves the first cloth in the bowl and the soap panel out, which is where `Work` can begin
    // with the soap.
    void StartByBowl() {
        Choose("Bowl");
        Fetch("WaterPanel", "BowlArea");
        PutInNextCloth();
        AwaitPanel("SoapPanel");
    }

    /// `beforeEach` sees each cloth as it is handed.
    WashBase& LoadMachine(const std::function<void(LoundryCloth&)>& beforeEach = {}) {
        Choose("PinkMachine");
        Fetch("WaterPanel", "MachineArea");
        Fetch("PowderPanel", "MachineArea");
        // The three clothes are awaited one by one, and after the last the scene opens the
        // close-up by itself. The close-up goes when the wash ends, so the returned reference must
        // not be used after that.
        for (int i = 0; i < 3; ++i) {
            const auto cloth = AwaitCloth();
            if (beforeEach) {
                beforeEach(*cloth);
            }
            Drag(cloth->GetNode(), *Device().ClothPlace);
        }
        Await("the close-up", [] { return !FindObjectsOfType<WashBase>().empty(); });
        Step();
        return *FindObjectsOfType<WashBase>().front();
    }

    void WashByMachine(const std::function<void(LoundryCloth&)>& beforeEach = {}) {
        const WashBase& closeUp = LoadMachine(beforeEach);
        // The mode has to come first, as the ready button does nothing without it.
        Tap(closeUp.ModeButton->GetNode());
        Tap(closeUp.ReadyButton->GetNode());
        // The clothes come out one at a time, and the next is handed over when the last hangs on
        // the rope.
        for (int i = 0; i < 3; ++i) {
            Drag(AwaitCloth()->GetNode(), NodeAt("RopeArea"));
        }
    }

    /// Works on one bubble after another until the step is over, and returns how many it finished.
    int Work(BowlGameController& washer, BowlWashStage stage) {
        int finished = 0;
        // The washer empties the list itself once it is content with the step, so the result can
        // be lower than the number of bubbles it began with, for instance 3 of 5.
        for (; !washer.TargetBubbles.empty(); ++finished) {
            // Copied, not referenced, because the list drops this very element during the wait.
            const auto bubble = washer.TargetBubbles.front();
            Await("a bubble", [&] {
                // Touches the bubble again at each poll: it grows or shrinks in steps and ignores
                // touches while it is moving, so one call would not finish it.
                washer.CheckCollider(*bubble->Collider, stage, Lilac, "");
                return std::ranges::count(washer.TargetBubbles, bubble) == 0;
            });
        }
        return finished;
    }

    /// Soaps, brushes and rinses the boots; `beforeEach` sees each step's panel when it is out.
    void WashBoots(const std::function<void(const std::string& panel)>& beforeEach = {}) {
        WashByMachine();
        // After the three clothes come the boots, which are tapped and not carried.
        Tap(AwaitCloth()->GetNode());
        // The type of the list is deduced from the first entry, which therefore spells out its
        // pair; the others convert to it.
        for (const auto& [panel, stage] : {std::pair{"SoapPanel", BowlWashStage::Soap},
                                           {"BootsBrushPanel", BowlWashStage::Board},
                                           {"ShowerPanel", BowlWashStage::Shower}}) {
            AwaitPanel(panel);
            if (beforeEach) {
                beforeEach(panel);
            }
            Work(Stage<CleanBootsController>(), stage);
        }
    }

    void ReachDrying() {
        WashBoots();
        Await("the clock", [] { return Shows("DryingClock"); });
    }

    /// How strongly one of a shade's floor shadows shows.
    static float ShadowShown(const std::string& shade, const std::string& shadow) {
        const Node& node = *NodeAt(shade).FindDescendant(shadow);
        const auto group = node.GetComponent<CanvasGroup>();
        // The image's and the group's alpha multiply, so a shadow faded by either counts as gone:
        // 0.5 and 0.5 show as 0.25. Without a group the image's alpha stands alone.
        return node.GetComponent<Image>()->Alpha() * (group ? group->Alpha : 1);
    }

    /// Where the idle hint's finger comes down, and where it has gone once it had time to fly.
    std::pair<Vec2, Vec2> AwaitHintPath() {
        const auto finger = [] { return FindObjectsOfType<TipThumb>().front()->GetNode().Position(); };
        Await("the hint", [] {
            const auto fingers = FindObjectsOfType<TipThumb>();
            return !fingers.empty() && fingers[0]->GetNode().IsActiveInHierarchy();
        });
        // Read at the first poll that sees the finger, when it may already have moved a little;
        // callers allow 0.3 for that.
        const Vec2 from = finger();
        // `TipFlySpeed` serves as a duration here, and the extra 0.1 s lets the finger arrive.
        Pass(GlobalSettings::Current().TipFlySpeed + 0.1f);
        return {from, finger()};
    }

    /// As if another finger had brought it there.
    template <class T>
    static void BringOnto(Ref<T> item, Collider& target) {
        // Goes round touch and physics by setting the status and reporting the contact directly,
        // which also works while a real drag is impossible. An item that the target refuses keeps
        // the status Dragged, and that is what the tests look for.
        item->ChangeStatus(ObjectStatus::Dragged);
        item->OnTriggerEnter(target);
    }
};

TEST_F(LaundryTest, ABubbleTakesOneStepAtATimeUpToFullAndBackToNothing) {
    const auto cloth = Laundry().GetCloth(ClothType::Dress, NodeAt("InHand"), true, ObjectStatus::Disabled);
    BubbleStruct& bubble = *cloth->LightBubbles.front();
    // Half transparent goes in and opaque comes out, so the alpha passed here is not taken over.
    bubble.SetColor(Lilac.WithAlpha(0.5f));
    EXPECT_EQ(bubble.Image->GetColor(), Lilac);

    // Growing takes three steps, a third of size and opacity each. Shrinking takes two, by halves,
    // and leaves the opacity alone. The last row shrinks a bubble that is already gone: the count
    // starts anew, so this is not a last step, and the size stays 0.
    const struct {
        bool Grow, IsLast;
        float Size, Alpha;
    } steps[] = {{true, false, 1 / 3.f, 1 / 3.f},
                 {true, false, 2 / 3.f, 2 / 3.f},
                 {true, true, 1, 1},
                 {false, false, 0.5f, 1},
                 {false, true, 0, 1},
                 {false, false, 0, 1}};
    for (const auto& step : steps) {
        EXPECT_EQ(bubble.Change(step.Grow), step.IsLast);
        EXPECT_FALSE(bubble.Change(step.Grow)) << "it is still moving";
        Pass(LoundrySettings::Current().BubbleGrowBlockTime + 0.1f);
        EXPECT_NEAR(bubble.LayoutRect->LocalScale().x, step.Size, 1e-4f);
        EXPECT_NEAR(bubble.Image->Alpha(), step.Alpha, 1e-4f);
        // The count goes back to 0 after a last step. Without this, shrinking would not begin with
        // its own first step, from 1 to 0.5.
        bubble.Step = step.IsLast ? 0 : bubble.Step;
    }
}

TEST_F(LaundryTest, EveryColourHasItsClothesAndItsLookOnYorla) {
    const auto picture = [](Node& node) { return node.GetComponent<Image>()->GetSprite()->GetPath(); };
    // Colours for which Yorla has no dress picture of their own. They use the white dress under a
    // tinted blend, while for the others the blend stays hidden.
    const std::map<std::string, std::string> tints = {
        {"green", "#8fd16a"}, {"yellow", "#ffd35c"}, {"blue", "#4fb8e8"}, {"brown", "#b9783f"}};
    auto& dresser = ComponentAt<DressConstructor>("Stall");
    // The blend below can only be active in the hierarchy if this parent is.
    NodeAt("Clean").SetActive(true);

    for (const auto& dress : Laundry().Dresses) {
        std::string colour = EnumName(dress.Color);
        // Picture names begin with a small letter, unlike the names of the enum.
        colour[0] = static_cast<char>(std::tolower(colour[0]));
        SCOPED_TRACE(colour);
        // `GetCloth` is given a type but no colour; it takes the colour from this field, which
        // must be set before `made` runs.
        Laundry().CurrentLoundryColor = dress.Color;
        const auto made = [&](ClothType type, bool whaled) {
            return picture(Laundry().GetCloth(type, NodeAt("InHand"), whaled, ObjectStatus::Disabled)->GetNode());
        };
        for (const bool whaled : {false, true}) {
            const std::string state = whaled ? "_crumpled" : "";
            EXPECT_EQ(made(ClothType::Dress, whaled), "laundry/dress_" + colour + state);
            EXPECT_EQ(made(ClothType::Scarf, whaled), "laundry/scarf_" + colour + state);
            // The shirt comes in one colour, so its path names none.
            EXPECT_EQ(made(ClothType::Shirt, whaled), "laundry/shirt" + state);
        }
        EXPECT_EQ(made(ClothType::Boots, false), "laundry/boots_" + colour);

        dresser.DressCloth(ClothType::Dress, dress.Color);
        Step(2);
        Node& tint = NodeAt("Clean/Yorla/Root/Body/Dress/DressBlend");
        EXPECT_EQ(picture(*tint.Parent()), "yorla/dress_" + (tints.contains(colour) ? "white" : colour));
        EXPECT_EQ(tint.IsActiveInHierarchy(), tints.contains(colour));
        if (tints.contains(colour)) {
            EXPECT_EQ(tint.GetComponent<Image>()->GetMaterial()->GetColor("_Color"), Color::Parse(tints.at(colour)));
        }
    }
    // The loop alone would also pass with colours missing from the list.
    EXPECT_EQ(Laundry().Dresses.size(), 8u);

    EXPECT_FALSE(Laundry().GetCloth(ClothType::None, NodeAt("InHand"), false, ObjectStatus::Active));
    dresser.DressCloth(ClothType::None, DressColor::Pink);
    // Neither call throws on None, and between them they report one error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Cant find cloth of type - None"));
}

TEST_F(LaundryTest, TheLastDeviceTappedBeforeTheTickIsTheOneWashedWith) {
    ConfirmDress();
    EXPECT_FALSE(Shows("ConfirmDevice"));
    Tap(NodeAt("Bowl(Clone)"));
    EXPECT_TRUE(Shows("Stool"));
    Tap(NodeAt("OrangeMachine(Clone)"));
    Pass(0.3f);
    EXPECT_FALSE(Shows("Stool"));
    EXPECT_FALSE(NodeAt("BowlPlace").GetComponentInChildren<WashDevice>(true));

    // Taken while the device panel is up. Its late `SetDevice` must not replace the orange machine
    // that has been confirmed by then.
    const auto bowl = Item<WashDevice>(1);
    Tap(NodeAt("ConfirmDevice"));
    bowl->SetDevice();  // While the panel slides away.

    AwaitPanel("WaterPanel");
    EXPECT_FALSE(Shows("ConfirmDevice"));
    EXPECT_EQ(Device().MachineColorType, MachineColorType::Orange);
    EXPECT_TRUE(Device().DoorOpened->IsActiveInHierarchy());
}

TEST_F(LaundryTest, AMachineTakesOneBucketAndThenOneBoxOfPowder) {
    Choose("PinkMachine");
    const auto& filler = Stage<FillWaterController>();
    const int before = Rewards();
    AwaitPanel("WaterPanel");
    // `Fetch` will carry item 1, so this bucket is left over for the attempts below.
    const auto second = Item<WaterBucket>(0);
    BringOnto(second, *filler.BowlCollider);
    // The bowl's collider accepts nothing while a machine is chosen.
    EXPECT_EQ(second->Status, ObjectStatus::Dragged);

    const auto first = Item<WaterBucket>(1);
    Fetch("WaterPanel", "MachineArea");
    Await("the pouring", [&] { return Rewards() > before; });
    BringOnto(second, *filler.MachineCollider);
    // The bucket that has been emptied can't be pulled away again: after the drag it is still at
    // the machine.
    Drag(first->GetNode(), NodeAt("Stall"));
    EXPECT_LT(glm::distance(first->GetNode().Position(), filler.MachineRect->Position()), 0.01f);
    Await("the powder", [] { return PanelController::GetPanel()->GetName() == "PowderPanel"; });
    BringOnto(second, *filler.MachineCollider);
    EXPECT_EQ(second->Status, ObjectStatus::Dragged) << "water is no powder";
    EXPECT_EQ(Device().WaterImage->Image->Alpha(), 1);

    Fetch("PowderPanel", "MachineArea");
    // Powder boxes are of type `WaterBucket` too. This second box follows right after the first
    // and must neither pour nor bring another cloth.
    BringOnto(Item<WaterBucket>(0), *filler.MachineCollider);
    AwaitCloth();
    // Time enough for a surplus reward or cloth to turn up. Two rewards are right, one for the
    // water and one for the powder.
    Pass(4);
    EXPECT_EQ(Rewards(), before + 2);
    EXPECT_EQ(FindObjectsOfType<LoundryCloth>().size(), 1u);
}

TEST_F(LaundryTest, TheMachineStartsOnlyAfterItsModeAndGivesTheClothesBackCleanInReverse) {
    const WashBase& closeUp = LoadMachine();
    Tap(ScreenPoint(closeUp.ReadyButton->GetNode()));
    EXPECT_FALSE(Shows("WashingClock"));
    Tap(closeUp.ModeButton->GetNode());
    Tap(closeUp.ReadyButton->GetNode());
    EXPECT_TRUE(Shows("WashingClock"));

    // The clothes went in as scarf, dress and shirt, and the last one in is the first one out.
    for (const ClothType type : {ClothType::Shirt, ClothType::Dress, ClothType::Scarf}) {
        const auto cloth = AwaitCloth();
        EXPECT_EQ(cloth->ClothType, type);
        EXPECT_FALSE(cloth->Dirt->IsActiveAndEnabled());
        EXPECT_TRUE(Device().DoorOpened->IsActiveInHierarchy());
        Drag(cloth->GetNode(), NodeAt("RopeArea"));
    }
    // What is handed over now is the boots. By then the machine has shut its door and is back in
    // place at its usual scale.
    AwaitCloth();
    EXPECT_TRUE(Device().DoorClosed->IsActiveInHierarchy());
    EXPECT_EQ(Device().GetNode().LocalScale(), Vec2(ComponentAt<WashController>("ChooseDevice").MachineScale));
    EXPECT_EQ(Device().GetNode().LocalPosition(), Vec2(0));
    ASSERT_EQ(Laundry().DryingCloth.size(), 3u);
    for (const auto& hung : Laundry().DryingCloth) {
        // Crumpled clothes are made from templates with "Whaled" in their name, so a hung cloth
        // must be a different object from the one that went in.
        EXPECT_THAT(hung->GetName(), testing::Not(testing::HasSubstr("Whaled")));
        EXPECT_FALSE(hung->Dirt->IsActiveAndEnabled());
    }
}

TEST_F(LaundryTest, TheMachineGrowsIntoACloseUpThatLiesWhollyOnTheStageWithButtonsForAFinger) {
    const WashBase& closeUp = LoadMachine();
    const Rect shown = Canvases::ScreenRect(*closeUp.LayoutRect->Find("Case/Front"));
    const Rect grown = Canvases::ScreenRect(Device().UpImage->GetNode());
    // The close-up's front and the machine's grown picture must agree to within half a unit at
    // both corners, or the change from one to the other would show as a jump.
    EXPECT_LT(glm::distance(shown.Min, grown.Min), 0.5f);
    EXPECT_LT(glm::distance(shown.Max, grown.Max), 0.5f);

    // The stage is whole on every shape of screen.
    const Rect stage = Canvases::ScreenRect(NodeAt("Canvas/Play"));
    // A rectangle equals its intersection with the stage only if no part of it sticks out.
    EXPECT_EQ(stage.Intersection(shown), shown);

    // `FingerUnits` are canvas units; the scale factor turns them into the screen units in which
    // the hit rectangles are measured.
    const float finger = support::FingerUnits * ComponentAt<Canvas>("Canvas").ScaleFactor();
    for (const auto& button : {closeUp.ModeButton, closeUp.ReadyButton}) {
        const Node& node = button->GetNode();
        const Rect hit = support::OnScreenHitRect(*node.GetComponent<Image>());
        EXPECT_GE(std::min(hit.Width(), hit.Height()), finger) << node.GetName();
    }
}

// From the close-up's end to the machine at rest, every frame shows it as it would look with no shade in the room and
// no mud in its drum.
TEST_F(LaundryTest, TheMachineComesBackFromItsCloseUpInItsOwnColoursWithTheClothesWashed) {
    const WashBase& closeUp = LoadMachine();
    Tap(closeUp.ModeButton->GetNode());
    Tap(closeUp.ReadyButton->GetNode());
    Await("the end of the wash", [] { return FindObjectsOfType<WashBase>().empty(); });

    // What could wrongly cover or colour the machine. If hiding it changes no pixel, it wasn't to
    // be seen.
    std::vector<Ref<Node>> hidable{NodeAt("Play/Shade")};
    for (const auto& cloth : FindObjectsOfType<LoundryCloth>()) {
        hidable.push_back(cloth->Dirt->GetNode());
    }
    const Node& front = Device().UpImage->GetNode();
    int frames = 0;
    for (bool atRest = false; !atRest; ++frames, Step()) {
        // Read before the capture, so the frame in which the machine comes to rest is still
        // compared before the loop ends.
        atRest = Device().Status != ObjectStatus::Flying;
        const Bitmap shown = Graphics::Capture();
        std::vector<bool> wasActive;
        for (const auto& node : hidable) {
            // The former state is remembered, because simply switching everything back on would
            // show nodes that the scene itself had hidden.
            wasActive.push_back(node->IsActiveSelf());
            node->SetActive(false);
        }
        // No step lies between the two captures, so the hidden nodes are the only thing that can
        // make them differ.
        const Bitmap bare = Graphics::Capture();
        for (std::size_t i = 0; i < hidable.size(); ++i) {
            hidable[i]->SetActive(wasActive[i]);
        }

        // Within its rounded corners and above its feet.
        const Rect machine = Canvases::ScreenRect(front);
        // Leaves out 15 % at each side: a machine 200 wide and 300 high is compared from 30 to 170
        // across and from 45 to 255 upwards.
        const Vec2 inset = machine.Size() * 0.15f;
        int differing = 0;
        for (int y = static_cast<int>(machine.Min.y + inset.y); y < machine.Max.y - inset.y; ++y) {
            for (int x = static_cast<int>(machine.Min.x + inset.x); x < machine.Max.x - inset.x; ++x) {
                // Rows of the bitmap count from the top and screen positions from the bottom: with
                // a height of 100, y = 0 is row 99.
                const int row = shown.Size.y - 1 - y;
                differing += shown.At(x, row) != bare.At(x, row);
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << frames;
    }
    EXPECT_GT(frames, 20) << "it flies for a while";
    EXPECT_TRUE(Device().DoorOpened->IsActiveInHierarchy());
}

TEST_F(LaundryTest, TheBowlForgivesTheLastBubblesAndTakesOneWashboard) {
    StartByBowl();
    auto& washer = *BowlGameController::Instance();
    const auto cloth = Laundry().CurrentLoundryCloth;
    // With 2 the soap step ends after three bubbles of five and the rest are let go. The 0 set
    // further down makes the board step ask for each of its three.
    washer.CountDevide = 2;
    EXPECT_EQ(Work(washer, BowlWashStage::Soap), 3) << "of five";

    Fetch("BoardPanel", "Opening");
    // The board already lies in the bowl, so a second arrival is refused.
    EXPECT_FALSE(washer.CheckBoardArrive(*Device().ClothCollider, washer.Board));
    AwaitCloth();
    washer.CountDevide = 0;
    Press(TouchPoint(cloth->GetNode()));
    // The finger holds the cloth down by the stall's legs during the whole board step. `Work`
    // reports the contacts itself, so the bubbles are finished all the same.
    Slide(ScreenPoint(NodeAt("Stall/Legs")));
    EXPECT_EQ(Work(washer, BowlWashStage::Board), 3) << "of three";
    EXPECT_EQ(cloth->HeavyBubbles.front()->Image->GetColor().WithAlpha(1), Lilac);

    // Let go just before the step ends, the cloth is still on its way back to the bowl, which is about to fade.
    Pass(0.25f);
    Release();
    AwaitPanel("ShowerPanel");
    // The bowl fades, and a cloth still under its node would fade with it. So it must have been
    // moved out, and its own picture must be fully opaque.
    EXPECT_FALSE(cloth->GetNode().IsChildOf(NodeAt("BowlPlace")));
    EXPECT_EQ(cloth->GetComponent<Image>()->Alpha(), 1);
    EXPECT_EQ(washer.TargetBubbleCount, 8);

    // The shower sprays only near the cloth, and only while it is held.
    const auto shower = Item<Shower>(0);
    Press(TouchPoint(shower->GetNode()));
    for (const auto& [place, sprays] : {std::pair{"DryingClock", false}, {"InHand", true}, {"Stall/Legs", false}}) {
        Slide(ScreenPoint(NodeAt(place)));
        EXPECT_EQ(shower->ParticleSystem->IsEmitting(), sprays) << place;
    }
    // Back over the cloth first, so that the release has a running spray and a visible hose to
    // end.
    Slide(ScreenPoint(cloth->GetNode()));
    EXPECT_TRUE(shower->Hose->IsActiveSelf());
    Release();
    EXPECT_FALSE(shower->ParticleSystem->IsEmitting());
    EXPECT_FALSE(shower->Hose->IsActiveSelf());
}

TEST_F(LaundryTest, AClothWithoutATemplateOrAPlaceOnTheLineIsReported) {
    StartByBowl();
    auto& giver = Stage<GiveStuffController>();
    const auto cloth = Laundry().CurrentLoundryCloth;
    // Without places `MoveToPin` finds nowhere to hang the cloth, and the sequence of a single
    // None then asks for one that has no template.
    giver.ClothPlaces.clear();
    giver.MoveToPin(cloth, true);
    giver.GiveStuffSequence = {{ClothType::None}};
    giver.GiveStuff();
    Pass(1);

    // Both failures are only logged: the one cloth is still there and no other has appeared.
    EXPECT_THAT(FindObjectsOfType<LoundryCloth>(), ElementsAre(cloth));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cant fund place with type ScarfWhaled(Clone)", "Loundry cloth not found."));
}

TEST_F(LaundryTest, BootsThatWerePulledAtCanStillBeZoomed) {
    WashByMachine();
    const auto boots = AwaitCloth();
    const Vec2 inPaw = boots->GetNode().Position();
    // The drag is called directly with empty event data. Boots can't be carried, so they must not
    // move at all.
    boots->OnBeginDrag({});
    boots->OnDrag({});
    boots->OnEndDrag({});
    EXPECT_EQ(boots->GetNode().Position(), inPaw);

    const int before = Rewards();
    Tap(boots->GetNode());
    // The second tap comes while the first is still taking effect, and must bring neither another
    // reward nor a second panel.
    Tap(boots->GetNode());
    AwaitPanel("SoapPanel");
    EXPECT_EQ(Rewards(), before + 1);
    EXPECT_EQ(PanelController::Instance().ActivePanels.size(), 1u);
}

// A floor shadow lies in its stage's shade, and shows only while what is washed is there.
TEST_F(LaundryTest, ARinsedClothHangsOverItsShadow) {
    StartByBowl();
    auto& washer = *BowlGameController::Instance();
    Work(washer, BowlWashStage::Soap);
    Fetch("BoardPanel", "Opening");
    Work(washer, BowlWashStage::Board);
    AwaitPanel("ShowerPanel");
    Pass(FloorShadow::FadeTime);
    // A shadow at four fifths of its full strength is enough, as the fade may not be quite
    // complete.
    EXPECT_GT(ShadowShown("Shade", "UnderCloth"), LoundryController::ShadowAlpha * 0.8f);
}

// The stage keeps its shade until the boots hang on the line; their shadows on the floor must not stay behind them.
TEST_F(LaundryTest, TheBootsStandInShadowsThatLeaveTheFloorWithThem) {
    WashBoots([&](const std::string& panel) {
        EXPECT_GT(ShadowShown("BootsShade", "Left"), LoundryController::ShadowAlpha * 0.8f) << panel;
        EXPECT_GT(ShadowShown("BootsShade", "Right"), LoundryController::ShadowAlpha * 0.8f) << panel;
    });

    // The shadows begin to go when the boots leave the hand. The 0.05 s beyond the fade allow the
    // comparison with exactly 0 below.
    Await("the boots to leave the hand", [] { return NodeAt("InHand").Children().empty(); });
    Pass(FloorShadow::FadeTime + 0.05f);
    EXPECT_GT(ComponentAt<Image>("BootsShade").Alpha(), 0.f) << "the shade is still there";
    EXPECT_EQ(ShadowShown("BootsShade", "Left"), 0.f);
    EXPECT_EQ(ShadowShown("BootsShade", "Right"), 0.f);
}

TEST_F(LaundryTest, YorlaTakesEachShowerItemOnceAndIsThenDressed) {
    ReachDrying();
    auto& taker = Stage<YorlaTakeController>();
    const auto& drip = ComponentAt<Animation>("LeftDrop");
    Pass(1);
    EXPECT_TRUE(drip.IsPlaying());
    const int before = Rewards();
    for (const char* panel : {"ShampooPanel", "WispPanel", "TowelPanel"}) {
        Fetch(panel, "Reach");
        // Another item from the same panel, brought right after the first, must not be taken as
        // well: three panels give three rewards, not six. Wisps and towels are of type `Shampoo`
        // too.
        BringOnto(Item<Shampoo>(0), *taker.ArmCollider);
    }
    EXPECT_EQ(Rewards(), before + 3);
    EXPECT_FALSE(drip.IsPlaying());

    // A finger that is already pulling at a cloth takes it along when the curtain opens, and can drop it.
    Await("the panel to go", [] { return !Shows("EventBlocker"); });
    const auto shirt = Laundry().DryingCloth.front();
    // A big bubble that floats in front of the shirt could take the press meant for it, so they
    // are popped beforehand.
    for (const auto& bubble : FindObjectsOfType<BigBubble>()) {
        bubble->Explode();
    }
    Step();
    Press(TouchPoint(shirt->GetNode()));
    Slide(ScreenPoint(NodeAt("Stall")));
    Pass(1);
    EXPECT_LT(NodeAt("Paw").AnchoredPosition().x, -300) << "the arm stays in";
    Await("the curtain", [] { return Shows("Clean"); });
    Slide(ScreenPoint(NodeAt("MachinePlace")));
    // The arm has had its three items and accepts nothing more, so the shirt stays with the
    // finger.
    shirt->OnTriggerEnter(*taker.ArmCollider);
    EXPECT_EQ(shirt->Status, ObjectStatus::Dragged);
    Release();
    Pass(5);
    // Let go away from a target, the shirt returns to its own hanger.
    EXPECT_EQ(shirt->GetNode().Parent(), &NodeAt("ShirtHanger/Place"));

    int passed = 0;
    GameContext::Instance().PassLevelEvent += [&] { ++passed; };
    while (!Laundry().DryingCloth.empty()) {
        // A cloth that she takes leaves the list, so the front is the next one to carry.
        Drag(Laundry().DryingCloth.front()->GetNode(), NodeAt("Clean"));
    }
    for (const char* garment : {"Boots", "Body/Shirt", "Body/ArmLeft/SleeveLeft", "Body/Dress", "Body/Scarf"}) {
        EXPECT_TRUE(Shows(std::string("Clean/Yorla/Root/") + garment)) << garment;
    }
    Pass(1.5f);
    // The level is passed once, and only after a pause: not yet after 1.5 s, but within 4.5 s.
    EXPECT_EQ(passed, 0);
    Pass(3);
    EXPECT_EQ(passed, 1);
}

// Each item that she takes pauses the hints, and it is up to its routine to bring them back.
TEST_F(LaundryTest, AnIdleChildIsShownWhereEachShowerItemGoesAndThenTheClothes) {
    const auto awaitHint = [&](const std::string& what, Ref<Node> from, Ref<Node> to) {
        // Waiting for the start and then for the end also proves the direction. Both positions are
        // read anew at each poll, because the nodes may move meanwhile.
        for (const auto& end : {from, to}) {
            Await("the hint for " + what, [&] {
                const auto fingers = FindObjectsOfType<TipThumb>();
                return !fingers.empty() && glm::distance(fingers[0]->GetNode().Position(), end->Position()) < 0.3f;
            });
        }
    };
    ReachDrying();
    for (const char* panel : {"ShampooPanel", "WispPanel", "TowelPanel"}) {
        AwaitPanel(panel);
        // Item 1 is the one in the middle, the same that `Fetch` then carries to her.
        awaitHint(panel, Item(1)->GetNode(), NodeAt("Paw/ArmHolder"));
        Fetch(panel, "Reach");
    }
    awaitHint("the clothes", Laundry().DryingCloth.front()->GetNode(), NodeAt("Clean"));
}

// A tap on a cloth does nothing: each, the last before the boots too, must be carried into the device.
TEST_F(LaundryTest, TheHintCarriesEachClothIntoTheBowl) {
    // Shortened to a single shirt, which makes it the last cloth before the boots. Set before a
    // device is chosen, so the first cloth handed over already comes from this sequence.
    Stage<GiveStuffController>().GiveStuffSequence = {{ClothType::Shirt, true}, {ClothType::Boots}};
    Choose("Bowl");
    Fetch("WaterPanel", "BowlArea");
    const auto shirt = AwaitCloth();
    const auto [from, to] = AwaitHintPath();
    EXPECT_LT(glm::distance(from, shirt->GetNode().Position()), 0.3f);
    EXPECT_LT(glm::distance(to, Device().ClothPlace->Position()), 0.3f);
}

TEST_F(LaundryTest, TheHintCarriesEachClothIntoTheMachineAndTapsTheBoots) {
    // Runs before the cloth is carried off, while the child would be idle and the hint is due.
    WashByMachine([&](LoundryCloth& cloth) {
        SCOPED_TRACE(EnumName(cloth.ClothType));
        const auto [from, to] = AwaitHintPath();
        EXPECT_LT(glm::distance(from, cloth.GetNode().Position()), 0.3f);
        EXPECT_LT(glm::distance(to, Device().ClothPlace->Position()), 0.3f);
    });
    const auto boots = AwaitCloth();
    ASSERT_EQ(boots->ClothType, ClothType::Boots);
    const auto [from, to] = AwaitHintPath();
    EXPECT_LT(glm::distance(from, boots->GetNode().Position()), 0.3f);
    // Both ends lie on the boots: the finger stays where it is and taps, as nothing is to be
    // carried.
    EXPECT_LT(glm::distance(to, boots->GetNode().Position()), 0.3f);
}

TEST_F(LaundryTest, SteamEndsItsRiseAndComesBackAfterAPop) {
    FlyingBubble& puff = *Stage<YorlaTakeController>().Steam.front();
    puff.SetAnim(true);
    Pass(0.8f);
    Tap(puff.GetNode());
    // A pop hides only the picture; the next `SetAnim(true)` must show it again.
    EXPECT_FALSE(puff.BubbleImage->IsEnabled());

    puff.SetAnim(true);
    Pass(0.5f);
    // Switched off half a second into its rise, the puff still completes it: at 1 s it is visible
    // and above 100, and by 2 s it has stopped and is back at its start.
    puff.SetAnim(false);
    Pass(0.5f);
    EXPECT_TRUE(puff.BubbleImage->IsEnabled());
    EXPECT_GT(puff.GetNode().AnchoredPosition().y, 100);
    Pass(1);
    EXPECT_FALSE(puff.Animation->IsPlaying());
    EXPECT_EQ(puff.GetNode().AnchoredPosition(), Vec2(0));
}

TEST_F(LaundryTest, BigBubblesAreCleanedUpWhateverIsAddedOrPoppedMeanwhile) {
    auto& spawner = ComponentAt<BubbleSpawner>("BigBubbles");
    const auto afloat = [] { return FindObjectsOfType<BigBubble>().size(); };
    spawner.BubbleInfos.resize(1);
    // The upper end is exclusive, so from 6 to 7 means exactly six bubbles.
    spawner.BubbleInfos[0].SpawnCountFrom = 6;
    spawner.BubbleInfos[0].SpawnCountTo = 7;
    spawner.StartSpawn();
    Pass(5);
    // The popped bubble stays in the list, which is why six are still listed while five are
    // afloat.
    Tap(spawner.AppearedBubbles[5]->GetNode());
    ASSERT_EQ(afloat(), 5u);

    // Six are listed, so one goes every half second.
    spawner.DestroyBubbles(2);
    Pass(2.75f);
    // Two of the five have gone by now. One more is popped by hand and a new batch begun, both
    // while the clean-up is under way.
    EXPECT_EQ(afloat(), 3u);
    spawner.AppearedBubbles[2]->Explode();
    spawner.StartSpawn();
    Pass(20);
    EXPECT_EQ(afloat(), 6u) << "the first batch's own clean-up was called off";
    Pass(9);
    // Nothing here asked for the second batch to be destroyed; it goes through the clean-up that
    // its own `StartSpawn` set off, and the list ends up empty too.
    EXPECT_EQ(afloat(), 0u);
    EXPECT_TRUE(spawner.AppearedBubbles.empty());
}

}  // namespace
}  // namespace game
