/*
 * Drives buttons, toggles, sliders, scrolling lists and layout groups the way a player would, with
 * taps, drags and passing time. Scenes come from text, so the tests also cover how controls find
 * their handles, groups and content by name or path. Expected values follow from the sizes in the
 * scene text, and callbacks are counted or spelled out to show both how often and in what order
 * they ran.
 */
#include "engine/assets/registry.h"
#include "engine/timing/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using support::IsNear;

// Add is listed in the description below so that a button's onClick in scene text can call it by
// name.
struct Tally : Component {
    int Total = 0;

    void Add(int amount) { Total += amount; }

    BOOST_DESCRIBE_CLASS(Tally, (Component), (Add), (), ())
};

struct Controls : support::CanvasTest {
    // The content is 2000 high in a window of 400, so it can scroll by 1600. Anchor and pivot are
    // both at the top, which makes the anchored y equal to the distance scrolled, as Scrolled
    // relies on.
    void BootList() {
        BootCanvas(R"(
  - name: List
    rect: {size: 400}
    components: [Image: {}, ScrollRect: {content: ./Content, horizontal: false, verticalScrollbar: Bar, autoHideScrollbars: true}]
    children: [{name: Content, rect: {anchors: top, pivot: [0.5, 1], size: [400, 2000]}}]
  - name: Bar
    rect: {position: [300, 0], size: [40, 400]}
    components: [Image: {}, Scrollbar: {direction: BottomToTop, handleRect: ./Handle}]
    children: [{name: Handle}])");
    }

    static float Scrolled() { return NodeAt("Content").AnchoredPosition().y; }
};

TEST_F(Controls, AButtonShowsThePressEvenInAPauseAndClicksOnlyWhenUsable) {
    Settings.Register = [](Registry& registry) { registry.Add<Tally>(); };
    BootCanvas(R"(
  - name: Go
    rect: {size: 100, scale: 2}
    components: [Image: {}, Tally: {}, CanvasGroup: {}, Button: {pressScale: 0.9, onClick: [{call: Add, with: 10}]}])");
    Node& node = NodeAt("Go");
    auto& button = ComponentAt<Button>("Go");
    auto& tally = ComponentAt<Tally>("Go");
    button.OnClick += [&] { tally.Add(1); };
    // With game time stopped, the press can animate only if it runs on unscaled time.
    Time::SetScale(0);

    Press(At(0, 0));
    Pass(0.2f);
    // The press scale multiplies the node's own: 2 * 0.9 = 1.8. After the release the scale must
    // return to exactly 2, or repeated presses would drift.
    EXPECT_THAT(node.LocalScale(), IsNear(1.8f, 1.8f));
    EXPECT_LT(ComponentAt<Graphic>("Go").Tint().R, 1);
    Release();
    Pass(0.2f);
    EXPECT_EQ(node.LocalScale(), Vec2(2));
    EXPECT_EQ(ComponentAt<Graphic>("Go").Tint(), Color::White());
    // One click runs both kinds of handler: 10 from the scene text and 1 from the lambda.
    EXPECT_EQ(tally.Total, 11);

    button.SetInteractable(false);
    Tap(node);
    // Switched back on before the group is switched off, so that each of the two taps is refused
    // for a single reason.
    button.SetInteractable(true);
    ComponentAt<CanvasGroup>("Go").Interactable = false;
    Tap(node);
    EXPECT_EQ(tally.Total, 11);
}

TEST_F(Controls, OneToggleOfAGroupStaysOn) {
    BootCanvas(R"(
  - {name: Group, components: [ToggleGroup: {}]}
  - {name: A, rect: {size: 100}, components: [Image: {}, Toggle: {group: Group, isOn: true}]}
  - {name: B, rect: {position: 200, size: 100}, components: [Image: {}, Toggle: {group: Group}]})");
    std::string changes;
    ComponentAt<Toggle>("A").OnValueChanged += [&](bool on) { changes += on ? "A" : "a"; };
    ComponentAt<Toggle>("B").OnValueChanged += [&](bool on) { changes += on ? "B" : "b"; };
    for (const char* name : {"A", "B", "B", "A"}) {
        Tap(NodeAt(name));
    }
    // A capital means switched on. Tapping A while it is on changes nothing. Tapping B reports A's
    // off before B's on, giving "aB"; the second tap on B is silent, and the last on A gives "bA".
    EXPECT_EQ(changes, "aBbA");
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    BootCanvas(R"(
  - name: Volume
    rect: {size: [400, 40]}
    components: [Image: {}, Slider: {maxValue: 8, fillRect: ./Fill}]
    children: [{name: Fill}])");
    Tap(At(-100, 0));
    // x = -100 is 100 from the left end of a 400 wide slider, a quarter of the range 0 to 8. The
    // fill is a quarter of the width too.
    EXPECT_NEAR(ComponentAt<Slider>("Volume").Value(), 2, 0.01);
    EXPECT_THAT(NodeAt("Fill").Size(), IsNear(100, 40));
    Drag(At(0, 0), At(600, 0));
    EXPECT_EQ(ComponentAt<Slider>("Volume").Value(), 8);
}

TEST_F(Controls, AListGlidesAfterAFlingAndSpringsBackFromItsEnd) {
    BootList();
    Drag(At(0, -100), At(80, 100));
    const float released = Scrolled();
    // The finger moves 200 up and 80 sideways. The sideways part is dropped because the list does
    // not scroll horizontally.
    EXPECT_NEAR(released, 200, 20);
    Pass(0.3f);
    EXPECT_GT(Scrolled(), released + 100);
    EXPECT_EQ(NodeAt("Content").AnchoredPosition().x, 0);

    NodeAt("Content").SetAnchoredPosition({0, 50});
    Pass(0.3f);
    EXPECT_EQ(Scrolled(), 50) << "placing the content ends the glide";

    Drag(At(0, 150), At(0, -250));
    // The finger pulls 400 down from 50, which would give -350. Past the end the list resists, so
    // it gives way by less than that before springing back to 0.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Pass(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(Controls, AScrollbarMirrorsAndMovesItsList) {
    BootList();
    // The handle shows the visible share, 400 / 2000 of 400 = 80. At the start of the list its
    // middle is at 200 - 40 = 160. Tapping the middle of the bar scrolls half of 1600.
    EXPECT_THAT(NodeAt("Handle").Size(), IsNear(40, 80));
    EXPECT_THAT(NodeAt("Handle").LocalPosition(), IsNear(0, 160));
    Tap(At(300, 0));
    EXPECT_NEAR(Scrolled(), 800, 0.5);

    // Content of 300 fits the window of 400, so the bar hides and the list returns to its start.
    NodeAt("Content").SetSize({400, 300});
    Pass(2);
    EXPECT_FALSE(NodeAt("Bar").IsActiveSelf());
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(Controls, LayoutsPlaceTheirChildren) {
    struct Case {
        const char* Layout;
        Vec2 Position;  ///< Of the third child.
        Vec2 Size;
    };
    const Case cases[] = {
        {"HorizontalLayoutGroup: {padding: 5, spacing: 10}", {100, 0}, {90, 290}},
        {"VerticalLayoutGroup: {}", {0, -100}, {300, 100}},
        {"VerticalLayoutGroup: {stretchChildren: false, alignment: LowerRight}", {130, -130}, {40, 40}},
        {"HorizontalLayoutGroup: {fitContent: true, spacing: 10}", {50, 0}, {40, 300}},
        {"GridLayoutGroup: {cellSize: 140, spacing: 20}", {-80, -80}, {140, 140}},
        {"GridLayoutGroup: {cellSize: 200, rows: 1, alignment: MiddleCenter}", {200, 0}, {200, 200}},
    };
    for (const auto& [layout, position, size] : cases) {
        SCOPED_TRACE(layout);
        BootCanvas(std::string(" [{name: Box, rect: {size: 300}, components: [") + layout + R"(], children: [
      {rect: {size: 40}}, {active: false}, {components: [IgnoreLayout: {}]}, {rect: {size: 40}}, {name: Third, rect: {size: 40}}]}])");
        EXPECT_THAT(NodeAt("Third").LocalPosition(), IsNear(position.x, position.y));
        EXPECT_THAT(NodeAt("Third").Size(), IsNear(size.x, size.y));
    }
}

TEST_F(Controls, ALayoutActsOnlyWhenItsOwnInputsChange) {
    BootCanvas(" [{name: Grid, rect: {size: 200}, components: [GridLayoutGroup: {}], children: [name: A, name: B]}]");
    // Moved by hand to reveal a new layout pass: any pass would put B back in its cell. A node
    // created elsewhere must not cause one.
    NodeAt("B").SetLocalPosition({7, 7});
    Node::Create("Elsewhere");
    Step();
    EXPECT_THAT(NodeAt("B").LocalPosition(), IsNear(7, 7));
    Destroy(NodeAt("A"));
    Step(2);
    // B moves up into the first cell, 100 wide, with its middle at -100 + 50. With cells of 50
    // that becomes -100 + 25 = -75.
    EXPECT_THAT(NodeAt("B").LocalPosition(), IsNear(-50, 50));
    ComponentAt<GridLayoutGroup>("Grid").CellSize = Vec2(50);
    Step();
    EXPECT_THAT(NodeAt("B").LocalPosition(), IsNear(-75, 75));
}

}  // namespace
}  // namespace engine
