/*
 * Walks through the hidden menu and its on-screen helper as a user does: repeated taps on a
 * HiddenInformation spot load the HiddenMenu scene, the code opens the window there, and Close or
 * Cancel leads back to the scene before. The HiddenMenu fixture holds the scene and the steps of
 * this path, and TestOverlay adds a TestHelper to it. Controls are found by their label, so
 * renaming a button breaks the cases that push it. Loading and building take several frames, hence
 * the Steps after the inputs.
 */
#include "engine/assets/registry.h"
#include "engine/graphics/camera.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "engine/ui/text.h"
#include "support/recording_host.h"
#include "support/recording_services.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/service_container.h"
#include "zrq/framework_test.h"
#include "zrq/logic/audio_bridge.h"
#include "zrq/logic/hidden_menu/hidden_window.h"
#include "zrq/logic/hidden_menu/test_helper.h"

namespace zrq {
namespace {

using namespace engine;
using enum HiddenMenuExtension;
using testing::ElementsAre;
using testing::HasSubstr;
using TestHelper = HiddenInformation::TestHelper;

// Scene A offers both kinds of spot: Stone is hit through its collider and the camera, Spot
// through the canvas. The recording host notes the addresses that are opened.
class HiddenMenu : public support::FrameworkTest {
protected:
    HiddenMenu() {
        Settings.Platform.Device.Kind = PlatformKind::Android;
        Settings.Platform.System = System;
        Settings.Files["scenes/A.yaml"] = R"(
children:
  - {tag: MainCamera, components: [Camera: {}]}
  - {name: Stone, rect: {position: [5, 0]}, components: [CircleCollider: {radius: 1}, HiddenInformation: {}]}
  - components: [Canvas: {}]
    children: [{name: Spot, rect: {size: 100}, components: [Image: {}, HiddenInformation: {}]}])";
    }

    // The default point is where Spot lies, in the middle of the screen. The Step after the taps
    // lets a scene change begin.
    void Knock(int times, Vec2 point = {640, 360}) {
        for (int i = 0; i < times; ++i) {
            Tap(point);
        }
        Step();
    }

    // The tap gives the field the focus before the text is queued. Text is added to what the field
    // already holds.
    void TypeCode(const std::string& code) {
        Tap(NodeAt("InputField"));
        Input::QueueText(code);
        Step();
    }

    // This needs the shipped settings, as a test that replaces the code has to type its own.
    // Return submits like the Enter button, and the six frames let the window be built.
    void OpenMenu() {
        Knock(6);
        TypeCode("9085");
        PressKey(KeyCode::Return);
        Step(6);
    }

    /// The controls and texts whose label begins so.
    static std::vector<Ref<Text>> Labelled(const std::string& label) {
        auto texts = FindObjectsOfType<Text>();
        std::erase_if(texts, [&](const auto& text) { return !text->GetText().starts_with(label); });
        return texts;
    }
    // A label is a child of its control, so the parent is what gets tapped. If no text begins with
    // the label, at() throws and the test fails there.
    static Node& Control(const std::string& label) { return *Labelled(label).at(0)->GetNode().Parent(); }

    void Push(const std::string& label) {
        Tap(Control(label));
        Step(2);
    }

    const std::shared_ptr<support::RecordingHost> System = std::make_shared<support::RecordingHost>();
};

TEST_F(HiddenMenu, SixTapsWithinEightSecondsAskForTheCodeAndCancelLeadsBack) {
    BootInto("A");
    Knock(5);
    Pass(8);
    // The first five taps are too old by now, so these count from one and the sixth comes with the
    // next Knock.
    Knock(5);
    EXPECT_EQ(CurrentScene(), "A");
    Knock(1);
    EXPECT_EQ(CurrentScene(), "HiddenMenu");
    // The menu replaces the scene and isn't laid over it.
    EXPECT_EQ(SceneManager::Loaded().size(), 1u);

    Push("Cancel");
    EXPECT_EQ(CurrentScene(), "A");
    EXPECT_FALSE(Node::FindWithName("AccessGate"));
    EXPECT_FALSE(HiddenInformation::isOpened());

    Settings.Platform.Device.Kind = PlatformKind::Editor;
    BootInto("A");
    // In the editor four taps are enough. Stone stands in the world, so its place on the screen
    // has to be worked out through the camera.
    Knock(4, Camera::Main()->WorldToScreenPoint(NodeAt("Stone").Position()));
    EXPECT_EQ(CurrentScene(), "HiddenMenu");
}

TEST_F(HiddenMenu, OnlyTheCodeOfTheSettingsOpensItOnceAndIsNeverShown) {
    // The inner quotes keep the code a text, so its leading zero counts.
    UseSettings("hidden_menu_code: \"0412\"");
    BootInto("A");
    Knock(6);
    TypeCode("041");
    Push("Enter");
    EXPECT_FALSE(HiddenInformation::isOpened());

    // The rejected entry stays in the field, so one more digit completes it.
    TypeCode("2");
    EXPECT_EQ(Labelled("****").size(), 1u);
    // Down and up in one frame both click the button and end the edit.
    const Vec2 enter = ScreenPoint(Control("Enter"));
    Input::QueueTouch(TouchAction::Down, enter);
    Input::QueueTouch(TouchAction::Up, enter);
    Step(8);
    // The code is submitted twice in that frame, by the click and by the end of the edit, yet one
    // window may appear.
    EXPECT_EQ(Labelled("Close").size(), 1u);
    EXPECT_FALSE(Node::FindWithName("AccessGate") || Node::FindWithName("Loading"));
    EXPECT_EQ(LinesWith("0412"), 0);
}

TEST_F(HiddenMenu, ItsControlsWorkAndCloseLoadsTheSceneAnew) {
    const auto java = std::make_shared<support::RecordingJava>();
    Settings.Platform.Java = java;
    BootInto("A");
    OpenMenu();
    EXPECT_THAT(Labelled("com.razuzodoru.yorla: <b>1.0.0</b>\n").at(0)->GetText(),
                HasSubstr("</b> Prototype: <b>7.6.4</b>\nCore: "));
    Push("Rate app");
    EXPECT_THAT(System->OpenedUrls, ElementsAre(HasSubstr("market://details?id=com.razuzodoru.yorla")));
    Push("Unlock progress");
    EXPECT_TRUE(ZRQSettings::isUnlockedProgress());
    Push("Enable Music");
    EXPECT_TRUE(AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC)->IsMuted());
    // Calls made before the push are dropped, so what is found afterwards comes from the button.
    java->Calls.clear();
    Push("Test Push");
    EXPECT_FALSE(java->Calls.empty());
    Preferences::SetInt("candies", 3);
    Push("Clear data");
    EXPECT_FALSE(Preferences::HasKey("candies"));

    Push("Test Helper");
    Push("Close");
    EXPECT_EQ(CurrentScene(), "A");
    // The helper outlives the change of scene, and pushing the same button again removes it.
    EXPECT_TRUE(FindObjectOfType<TestHelper>());
    OpenMenu();
    Push("Test Helper");
    EXPECT_FALSE(FindObjectOfType<TestHelper>());
}

TEST_F(HiddenMenu, ExtensionsComeByPriorityAndOneThatThrowsSparesTheRest) {
    AlsoRegister([](Registry& registry) {
        const auto add = [&](HiddenMenuExtension type, auto method, int priority = 0) {
            registry.AddExtension(HiddenMenuExtensionAttribute{type, "Toys.Add", method, priority});
        };
        // The plus turns a lambda without captures into a plain function pointer.
        const auto throws = +[](Node&) { throw std::runtime_error("broken"); };
        for (int i = 0; i < 8; ++i) {
            add(
                Utility, +[](Node& row) { CanvasConstructor::AddButton(row, "Toy", {}); }, 1);
        }
        add(
            Utility, +[](Node& row) { CanvasConstructor::AddButton(row, "First", {}); }, 2);
        // With the highest priority this one runs first, so the buttons can appear only if its
        // exception is caught for it alone.
        add(Utility, throws, 3);
        add(GUILine, throws);
        add(
            GUILine, +[](Node& lines) { CanvasConstructor::AddHorizontal(lines); });
        add(
            BuildInfo, +[](std::string& text) { text += "Toys: 8\n"; });
        add(
            GUIBlock, +[](Node&, float height) { return height + 1000; });
        add(
            OnClosed, +[] { Log::Info("Toys put away"); });
    });
    BootInto("A");
    HiddenInformation::onCreateGUI() += [](Node& lines) { CanvasConstructor::AddHorizontal(lines); };
    OpenMenu();

    const Node& row = *Control("First").Parent();
    EXPECT_EQ(&row.Child(0), &Control("First"));
    // A row takes seven buttons. First and eight Toys make nine, so two Toys go to a second row.
    EXPECT_EQ(row.ChildCount(), 7);
    const Node& lines = *row.Parent();
    // Two rows of buttons, one line from the GUILine method and one from the onCreateGUI listener
    // make four, and the fifth is the menu's own.
    EXPECT_EQ(lines.ChildCount(), 5);
    EXPECT_EQ(lines.Size().y, 5 * 70);
    const Text& info = *Labelled("com.").at(0);
    EXPECT_THAT(info.GetText(), testing::EndsWith("\nToys: 8"));
    // A GUIBlock method gets the height so far and returns the new one, which is how the extra
    // 1000 gets in.
    EXPECT_EQ(lines.Parent()->Size().y, 5 + info.GetNode().Size().y + 5 * 70 + 1000);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hidden menu attach Utility extension failed. Target: Toys.Add"),
                                          HasSubstr("Hidden menu attach GUILine extension failed.")));

    // The block makes it long: the bar leads to its end, and a swipe back.
    const Node& content = *lines.Parent();
    Drag(ScreenPoint(NodeAt("Scroll/Handle")), {ScreenPoint(NodeAt("Scroll")).x, 0});
    EXPECT_NEAR(content.AnchoredPosition().y, content.Size().y - content.Parent()->Size().y, 1);
    Drag({640, 710}, {640, 10});
    Drag({640, 710}, {640, 10});
    // This gives the content time to come to rest before its place is compared.
    Pass(2);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1);
    Push("Close");
    EXPECT_EQ(LinesWith("Toys put away"), 1);
}

TEST_F(HiddenMenu, ItMayBeLeftWhileItIsStillBeingBuilt) {
    BootInto("A");
    HiddenInformation::ShowWindow("A");
    Step(2);
    // Scene B arrives with the window half built. The building has to end with its scene and leave
    // nothing in B.
    SceneManager::Load("B");
    Step(6);
    EXPECT_FALSE(Node::FindWithName("HiddenMenu"));
}

// The menu is passed by: the helper is added straight to the ServiceContainer, and the Step gives
// it a first frame.
class TestOverlay : public HiddenMenu {
protected:
    void SetUp() override {
        BootInto("A");
        Helper = ServiceContainer::AddComponent<TestHelper>();
        Step();
    }

    /// In widths and heights of the main button, from its middle, y up.
    Vec2 Beside(float x, float y) const {
        // The rectangle is read anew on each call, so the points follow the button when it is
        // dragged.
        const Rect button = Helper->mainBtnRect.OnScreen();
        return button.Center() + button.Size() * Vec2(x, y);
    }

    Ref<TestHelper> Helper;
};

TEST_F(TestOverlay, ItTellsOfTheSceneAndItsButtonIsTappedOrDragged) {
    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetFullscreenAdVisible(false);
    Pass(60);
    SceneManager::Load("B");
    Pass(2.2f);
    // The clock adds up to 60 + 2.2 + 1.1 = 63.3 seconds, shown as 01:03. One frame of 1.1 seconds
    // is less than one a second, so FPS reads 0.
    Running->Step(1.1f);
    EXPECT_EQ(Helper->totalSystemInfo, "Scene: <b>B</b> : 2 sec\nInter count 1\nTime: 01:03<color=red> FPS: 0</color>");

    Drag(Beside(0, 0), {600, 200});
    EXPECT_LT(glm::distance(Beside(0, 0), Vec2(600, 200)), 0.01f);
    // This pulls the slider under the point where the finger landed.
    Drag(Beside(0, 0), {450, 200});
    // A drag belongs to the button it began on, so the slider leaves the scale alone. It isn't a
    // click either, so the panel stays open until the tap.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Helper->open);
    Tap(Beside(0, 0));
    EXPECT_FALSE(Helper->open);
}

TEST_F(TestOverlay, ItsSliderSetsTheTimeScaleInHalves) {
    Tap(Beside(3.2f, 0));
    EXPECT_EQ(Time::Scale(), 2.5f);
    EXPECT_TRUE(AudioControllerBase::GetGroups().front()->HandleTimeScale());
    // The finger ends far left of the slider, and the value stops at 0.
    Drag(Beside(3.2f, 0), Beside(0, 0));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TestOverlay, ItsErrorLogKeepsTouchesFromTheGameUntilItIsClosed) {
    Log::Warning("Only a warning");
    // Of the stack the log keeps the first three lines that aren't empty, so the blank one is
    // skipped and "four" is cut.
    Log::MessageReceived()({LogType::Exception, "Spilt", "one\n\ntwo\nthree\nfour"});
    TakeErrors();
    EXPECT_EQ(Helper->errorsCount, 1);
    Tap(Beside(0, -1));
    EXPECT_EQ(Helper->errorContent, "-- Spilt\n > one\n > two\n > three\n\n");
    // Spot lies under these taps and would open the menu if the log let them through.
    Knock(6);
    EXPECT_EQ(CurrentScene(), "A");

    Tap(Vec2(100, 700));
    EXPECT_TRUE(Pointers::IsEnabled());
    Tap(Beside(0, -1));
    EXPECT_FALSE(Pointers::IsEnabled());
    // Destroying the helper while its log is open has to give the touches back, or the game would
    // stay deaf to them.
    DestroyImmediate(Helper);
    EXPECT_TRUE(Pointers::IsEnabled());
}

}  // namespace
}  // namespace zrq
