/*
 * Plays the widgets on small scenes written as YAML and compares what they did to nodes, texts and
 * settings. Cases that need a canvas get one from BootCanvas, while the others boot a scene of
 * their own or build the window in code. Input goes the way of a player's: Tap and QueueText put
 * it in, and the widgets answer as frames are played. Values that a device would supply, such as
 * screen size, safe area and platform, are set in Settings before Boot or in Device::Profile while
 * the engine runs.
 */
#include "engine/graphics/camera.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "support/canvas_test.h"
#include "support/recording_host.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/layout_rect_utils.h"
#include "zrq/core/canvas_constructor.h"
#include "zrq/core/widgets/click_handlers.h"
#include "zrq/core/widgets/do_smooth_instruction.h"
#include "zrq/core/widgets/orientation_monitor.h"
#include "zrq/core/widgets/screen_placement.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using support::IsNear;

struct WidgetsTest : support::FrameworkTest {
    // The nodes come as YAML flow items with commas between them and without the outer brackets,
    // which are added here.
    void BootCanvas(const std::string& children) {
        Boot("children: [{name: Canvas, components: [Canvas: {}], children: [" + children + "]}]");
    }
};

TEST_F(WidgetsTest, ASmoothValueLoopsAsOftenAsAsked) {
    // Duration counts eighths of a second and a frame lasts a sixteenth, so 1 takes two frames and
    // gives 2 and 4. Passes 0 still plays once, and a yoyo runs every second pass backwards. The
    // starting 0 isn't reported, and a duration of 0 gives just the end of each pass.
    const struct {
        float Duration;
        int Passes;
        bool IsYoyo;
        std::vector<float> Values;
    } cases[]{
        {1, 0, false, {2, 4}}, {1, 2, false, {2, 4, 2, 4}}, {1, 3, true, {2, 4, 2, 0, 2, 4}},
        {0, 0, false, {4}},    {0, 2, true, {4, 0}},
    };
    Boot();
    Running->Step(1.f / 16);
    for (const auto& [duration, passes, isYoyo, expected] : cases) {
        std::vector<float> values;
        DoSmoothInstruction smooth(0.f, 4.f, duration / 8, [&](float value) { values.push_back(value); });
        CoroutineHandler::Start(smooth.SetLoop(passes, isYoyo).OnComplete(Note("done")).Run());
        // Ten frames outlast the longest case of six, so a value or "done" that comes too often
        // would show.
        for (int frame = 0; frame < 10; ++frame) {
            Running->Step(1.f / 16);
        }
        EXPECT_EQ(values, expected);
        EXPECT_THAT(TakeCalls(), ElementsAre("done"));
    }
}

TEST_F(WidgetsTest, CenteringThePivotMovesNothing) {
    // Moving the pivot alone would make the door jump. The shift has to count the scale as well:
    // half of the width 200 at scale 2 is 200 and not 100.
    BootCanvas("{name: Door, rect: {position: [30, 40], size: [200, 100], pivot: [0, 1], scale: 2}}");
    const Vec2 before = ScreenPoint(NodeAt("Door"));
    LayoutRectUtils::CenterPivot(NodeAt("Door"));
    EXPECT_EQ(NodeAt("Door").Pivot(), Vec2(0.5f));
    EXPECT_THAT(ScreenPoint(NodeAt("Door")), IsNear(before.x, before.y));
}

TEST_F(WidgetsTest, LinksOpenThePlatformsAddressUnlessThereIsNoneOrTheyAreSwitchedOff) {
    const auto host = std::make_shared<support::RecordingHost>();
    Settings.Platform.System = host;
    Settings.Platform.Device.Kind = PlatformKind::Ios;
    UseSettings("ios_policy_url: '', ios_terms_url: terms, publisher_url: home");
    // The nodes are 99 wide and 100 apart, so each tap hits one link.
    BootCanvas(R"(
        {name: Policy, components: [OpenPolicyURL: {}]},
        {name: Terms, rect: {size: 99, position: [100, 0]}, components: [Image: {}, OpenPolicyURL: {openTermsOfUse: true}]},
        {name: Home, rect: {size: 99, position: [200, 0]}, components: [Image: {}, OpenURL: {}]},
        {name: Other, rect: {size: 99, position: [300, 0]}, components: [Image: {}, OpenURL: {overrideForIOS: other}]},
        {name: Grey, rect: {size: 99}, components: [Image: {}, Button: {interactable: false}, OpenURL: {}]})");
    // Home has no address of its own and takes publisher_url, Other prefers its iOS override, and
    // Grey opens nothing because its button isn't interactable.
    for (const char* link : {"Terms", "Home", "Other", "Grey"}) {
        Tap(ScreenPoint(NodeAt(link)));
    }
    EXPECT_THAT(host->OpenedUrls, ElementsAre("terms", "home", "other"));
    EXPECT_FALSE(NodeAt("Policy").IsActiveSelf());
}

TEST_F(WidgetsTest, OnlyAScreenThatMayTurnReportsItsTurns) {
    Boot();
    // Whether the screen may turn is looked at when a listener is added, so this one stays silent
    // even after turning is allowed below.
    OrientationMonitor::OnOrientationChanged() += Note("locked");
    Screen::AllowedRotations().ToPortrait = true;
    OrientationMonitor::OnOrientationChanged() += Note("free");
    Device::Profile().ScreenSize = {720, 1280};
    Step(3);
    EXPECT_THAT(Calls, ElementsAre("free"));
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    EXPECT_THAT(TakeErrors(), ElementsAre("Changed"));
}

TEST_F(WidgetsTest, LoadingIndicatorsStartEmptyAndFollowTheLoader) {
    BootCanvas(R"({name: Ring, components: [Image: {}, LoadingIndicator: {}, LoadingProgressRect: {}]},
                  {name: Percent, components: [Text: {text: old}, LoadingPercent: {percent_field: .}]})");
    // The ring shows progress twice, as the fill of its image and as the right anchor of its
    // rectangle.
    const auto shown = [] {
        return std::tuple(ComponentAt<Image>("Ring").FillAmount(), NodeAt("Ring").AnchorMax().x,
                          ComponentAt<Text>("Percent").GetText());
    };
    EXPECT_THAT(shown(), FieldsAre(0, 0, ""));
    SceneLoaderBase::ChangeLoadProgress(0.123f);
    EXPECT_THAT(shown(), FieldsAre(0.123f, 0.123f, "12.3%"));
}

TEST_F(WidgetsTest, TheQualityMenuStopsAtItsEndsAndAppliesItsLevelOnClosing) {
    BootCanvas(R"({name: Menu, children: [
        {name: Up, rect: {size: 99, position: [100, 0]}, components: [Image: {}, PointerClickHandler: {}]},
        {name: Down, rect: {size: 99}, components: [Image: {}, PointerClickHandler: {}]},
        {name: Level, components: [Text: {}]}],
      components: [QualitySettingsMenu:
        {levelName: ./Level, fillProgress: ./Level, increaseLevel: ./Up, decreaseLevel: ./Down}]})");
    // Three Downs reach the lowest level, 0, wherever the first Up led, and the last Up makes it
    // 1, halfway to the top level 2.
    for (const char* button : {"Up", "Down", "Down", "Down", "Up"}) {
        Tap(NodeAt(button));
    }
    EXPECT_EQ(ComponentAt<Text>("Level").GetText(), "Medium");
    EXPECT_EQ(NodeAt("Level").AnchorMax().x, 0.5f);
    // The choice is saved with each tap, but the engine keeps its old level until the menu is
    // switched off.
    EXPECT_EQ(Preferences::GetInt("QualitySettingsLevel"), 1);
    EXPECT_EQ(QualitySettings::Level(), 2);
    NodeAt("Menu").SetActive(false);
    EXPECT_EQ(QualitySettings::Level(), 1);
}

TEST_F(WidgetsTest, AWindowMadeInCodeTakesTapsAndTyping) {
    Boot();
    const CanvasConstructor window("Window", CanvasConstructor::CreateSimpleCanvas());
    Node& content = CanvasConstructor::AddRectView(*window.baseObject, 300);
    content.Parent()->SetSize({600, 300});
    Node& row = CanvasConstructor::AddHorizontal(content, 80, 10);
    CanvasConstructor::AddButton(row, "Go", Note("go"));
    CanvasConstructor::AddToggle(row, "Music", true, [this](auto& flag, bool on) {
        Calls.push_back(flag.label->GetText() + (on ? " on" : " off"));
    });
    const InputField& field = CanvasConstructor::AddInputField(row);
    Step();
    // The flag fills one half of the toggle: it ends at the middle while on and begins there once
    // off.
    EXPECT_EQ(NodeAt("Flag").AnchorMax().x, 0.5f);

    // The input field is tapped last, so it has the focus when the text arrives.
    for (const char* control : {"Button", "Toggle", "InputField"}) {
        Tap(NodeAt(control));
    }
    Input::QueueText("42");
    Step();
    EXPECT_THAT(Calls, ElementsAre("go", "Music off"));
    EXPECT_EQ(NodeAt("Flag").AnchorMin().x, 0.5f);
    EXPECT_EQ(field.GetText(), "42");
    EXPECT_THAT(field.TextComponent->GetText(), StartsWith("42"));
}

TEST_F(WidgetsTest, NodesAlignToTheViewAndTheSafeArea) {
    // At twice as wide as high, the camera of size 5 at (1, 2) sees x from -9 to 11 and y from -3
    // to 7. Decoy comes first but lacks the MainCamera tag, so it must not be used.
    Settings.Platform.Device.ScreenSize = {2000, 1000};
    Settings.Platform.Device.SafeArea = {{0.1f, 0}, {1, 0.9f}};
    Boot(R"(children:
      - {name: Decoy, components: [Camera: {}]}
      - {name: Corner, components: [Alignment: {hAlign: right, vAlign: bottom, xOffset: -1, yOffset: 1}]}
      - {name: Share, components: [Alignment: {relative: true, awakeApply: false, xOffset: 0.5, yOffset: -0.2}]}
      - {name: Safe, rect: {position: [0, 9]}, components: [SafeAreaAlignment: {hAlign: left, yOffset: 3}]}
      - {name: Frame, components: [SafeAreaContainer: {ignoreY: true}]}
      - {name: Eye, tag: MainCamera, rect: {position: [1, 2]}, components: [Camera: {size: 5, fitsStage: false}]})");
    // Corner is 1 in from the right and bottom edges: 11 - 1 and -3 + 1.
    EXPECT_THAT(NodeAt("Corner").Position(), IsNear(10, -2));
    // Relative offsets count in half views from the middle: 1 + 0.5 * 10 and 2 - 0.2 * 5.
    EXPECT_THAT(NodeAt("Share").Position(), IsNear(6, 1));
    // The safe area begins a tenth in, at -9 + 0.1 * 20. Without a vAlign the node keeps its y of
    // 9, and yOffset does nothing.
    EXPECT_THAT(NodeAt("Safe").Position(), IsNear(-7, 9));
    EXPECT_THAT(NodeAt("Frame").AnchorMin(), IsNear(0.1f, 0));

    Alignment& corner = ComponentAt<Alignment>("Corner");
    NodeAt("Corner").SetPosition({8, 0});
    // This is the way back, from position to offsets: 8 - 11 is -3 and 0 + 3 is 3.
    corner.GetRelativePosition();
    EXPECT_THAT(Vec2(corner.xOffset, corner.yOffset), IsNear(-3, 3));

    Device::Profile().SafeArea = {{0, 0}, {0.8f, 0.9f}};
    Step();
    // The change is noticed while running, and ignoreY keeps the upper anchor at 1 instead of 0.9.
    EXPECT_THAT(NodeAt("Frame").AnchorMax(), IsNear(0.8f, 1));
}

TEST_F(WidgetsTest, TheCameraIsSizedForTheShapeOfTheScreen) {
    // Size 9 belongs to 16:9. At 16:10 the full width is kept: 9 * 1.778 / 1.6 = 10. The 4:3 and
    // 2:1 figures match a shape halfway between the screen's and 16:9, as in 9 * 1.778 / 1.556 =
    // 10.286. The nearly square screen keeps 9.
    const std::pair<glm::ivec2, float> cases[]{
        {{1600, 900}, 9}, {{1600, 1000}, 10}, {{1200, 900}, 10.286f}, {{1800, 900}, 8.471f}, {{1000, 900}, 9}};
    for (const auto& [screen, size] : cases) {
        Settings.Platform.Device.ScreenSize = screen;
        Boot("children: [{name: Camera, components: [Camera: {size: 9, fitsStage: false}, SmartAspectRatio: {}]}]");
        EXPECT_NEAR(ComponentAt<Camera>("Camera").OrthographicSize(), size, 0.001f) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace zrq
