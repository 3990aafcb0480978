/*
 * Plays fingers, keys and text into a booted canvas and checks which handlers hear of them and in
 * what order. Presser and Dragger append the node's name and the event to a shared string, and
 * TakeHeard returns and empties it between steps. The handlers often sit on a parent of the Image
 * that is touched, so the tests also cover how an event finds its handler further up the tree.
 */
#include "engine/input/pointer.h"

#include "engine/assets/registry.h"
#include "engine/system/application.h"
#include "engine/system/run_state.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using support::IsNear;

struct Heard {
    std::string Events;
};

// Emptying the log while reading it means an expectation sees just what happened since the last
// call.
std::string TakeHeard() {
    return std::exchange(RunState<Heard>().Events, {});
}

struct Presser : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    Action<> WhenDown;

    void OnPointerDown(const PointerEvent&) override {
        RunState<Heard>().Events += GetName() + ".down ";
        // This comes after the log entry because the callback may destroy this very component,
        // after which GetName could no longer be used.
        WhenDown();
    }
    void OnPointerUp(const PointerEvent&) override { RunState<Heard>().Events += GetName() + ".up "; }
    void OnPointerClick(const PointerEvent&) override { RunState<Heard>().Events += GetName() + ".click "; }

    BOOST_DESCRIBE_CLASS(Presser, (Component), (), (), ())
};

struct Dragger : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { RunState<Heard>().Events += GetName() + ".begin "; }
    void OnDrag(const PointerEvent&) override { RunState<Heard>().Events += GetName() + ".drag "; }
    void OnEndDrag(const PointerEvent&) override { RunState<Heard>().Events += GetName() + ".end "; }

    BOOST_DESCRIBE_CLASS(Dragger, (Component), (), (), ())
};

struct Fingers : support::CanvasTest {
    Fingers() {
        // The scene below names both components, so they have to be registered before it is
        // booted.
        Settings.Register = [](Registry& registry) { registry.Add<Presser, Dragger>(); };
        // The pictures are 200 wide, so Toy covers -100 to 100, Bell 400 to 600 and Tile -600 to
        // -400. Cover is fully transparent but still stops touches once it is active.
        BootCanvas(R"(
  - name: Toy
    components: [Presser: {}, Dragger: {}]
    children: [{name: Picture, rect: {size: 200}, components: [Image: {}]}]
  - {name: Bell, rect: {position: [500, 0], size: 200}, components: [Image: {}, Presser: {}]}
  - name: Row
    rect: {position: [-500, 0]}
    components: [Dragger: {}]
    children: [{name: Tile, rect: {size: 200}, components: [Image: {}, Presser: {}]}]
  - {name: Cover, active: false, rect: {anchors: stretch}, components: [Image: {color: "#00000000"}]})");
    }
};

TEST_F(Fingers, AReleaseEndsInAClickOrADragButNeverBoth) {
    // A move of about 7 units is still a click; the moves of 50 below are long enough to start a
    // drag.
    Drag(At(0, 0), At(5, 5));
    EXPECT_EQ(TakeHeard(), "Toy.down Toy.up Toy.click ");
    Drag(At(0, 0), At(50, 0), 2 * FrameSeconds);
    EXPECT_EQ(TakeHeard(), "Toy.down Toy.begin Toy.drag Toy.drag Toy.up Toy.end ");
    // Tile has no drag handler, but its parent Row has. The press on Tile ends without a click as
    // soon as Row takes over the drag.
    Drag(At(-500, 0), At(-450, 0), 0);
    EXPECT_EQ(TakeHeard(), "Tile.down Tile.up Row.begin Row.drag Row.end ");
    // Nothing above Bell handles drags, so a long move stays a press. It clicks if the finger is
    // still over Bell on release: 560 is inside 400 to 600, 700 is not.
    Drag(At(500, 0), At(560, 0));
    EXPECT_EQ(TakeHeard(), "Bell.down Bell.up Bell.click ");
    Drag(At(500, 0), At(700, 0));
    EXPECT_EQ(TakeHeard(), "Bell.down Bell.up ");
}

TEST_F(Fingers, AStillFingerClicksWhatShrankAwayButNotWhatWasCovered) {
    Press(At(590, 0));
    // Half the size leaves Bell covering 450 to 550, so the finger at 590 is now outside it. A
    // finger that hasn't moved still gets its click.
    NodeAt("Bell").SetLocalScale(0.5f);
    Release();
    EXPECT_EQ(TakeHeard(), "Bell.down Bell.up Bell.click ");
    Press(At(500, 0));
    NodeAt("Cover").SetActive(true);
    Release();
    EXPECT_EQ(TakeHeard(), "Bell.down Bell.up ");
}

TEST_F(Fingers, ASecondFingerLeavesAHeldNodeAlone) {
    Press(At(0, 0));
    // Toy is already held by the first finger, so this one sends it no press, drag or release. The
    // same finger can press Bell afterwards.
    Press(At(20, 0), 1);
    Move(At(90, 0), 1);
    Release(1);
    Press(At(500, 0), 1);
    Release(1);
    EXPECT_EQ(TakeHeard(), "Toy.down Bell.down Bell.up Bell.click ");

    // With multi-touch off the second finger is still counted as a touch, but Bell hears nothing
    // of it. The finger that was already down finishes normally.
    Input::SetMultiTouch(false);
    Press(At(500, 0), 1);
    EXPECT_EQ(Input::TouchCount(), 2);
    Release(1);
    Release(0);
    EXPECT_EQ(TakeHeard(), "Toy.up Toy.click ");
}

TEST_F(Fingers, LosingFocusReleasesEveryFingerWithoutAClick) {
    Press(At(0, 0));
    Move(At(50, 0));
    Press(At(500, 0), 1);
    TakeHeard();
    Application::SetFocused(false);
    Step();
    // The finger was let go with the focus, so its real release must not add a second up.
    Release(1);
    EXPECT_EQ(TakeHeard(), "Toy.up Toy.end Bell.up ");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Fingers, DisabledAndDestroyedHandlersHearNothingMore) {
    ComponentAt<Dragger>("Toy").SetEnabled(false);
    Drag(At(0, 0), At(300, 0));
    EXPECT_EQ(TakeHeard(), "Toy.down Toy.up ");

    // Destroying Row takes Tile with it in the middle of the press. Neither the release nor Row's
    // drag may reach the nodes that are gone.
    ComponentAt<Presser>("Tile").WhenDown = [] { DestroyImmediate(NodeAt("Row")); };
    Drag(At(-500, 0), At(-400, 0));
    EXPECT_EQ(TakeHeard(), "Tile.down ");
}

TEST_F(Fingers, InputQueuedBetweenFramesLastsForOne) {
    // Down and up arrive before one and the same frame. They must be neither lost nor merged away:
    // Bell gets the full click, and the one touch reports both Began and Ended.
    Input::QueueTouch(TouchAction::Down, At(500, 0));
    Input::QueueTouch(TouchAction::Up, At(500, 0));
    Input::QueueText("12");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(TakeHeard(), "Bell.down Bell.up Bell.click ");
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::Touches()[0].Began && Input::Touches()[0].Ended && Input::WasPressed(KeyCode::Escape));
    EXPECT_EQ(Input::TypedText(), "12");
    Step();
    EXPECT_TRUE(Input::Touches().empty() && !Input::WasPressed(KeyCode::Escape) && Input::TypedText().empty());
}

TEST_F(Fingers, TheReachPointAvoidsWhatCoversANode) {
    // Toy's handlers have no picture of their own, so the point is found on its child. The middle
    // of the canvas is 960, 540 on the screen, and Row lies 500 to the left of it.
    EXPECT_THAT(TouchPoint(NodeAt("Toy")), IsNear(960, 540));
    EXPECT_THAT(TouchPoint(NodeAt("Row")), IsNear(460, 540));
    // Bell now covers -60 to 140 and with it the middle of Toy. The strip from -100 to -60 stays
    // free, and the tap has to land there.
    NodeAt("Bell").SetAnchoredPosition({40, 0});
    Tap(NodeAt("Toy"));
    EXPECT_EQ(TakeHeard(), "Toy.down Toy.up Toy.click ");
    NodeAt("Cover").SetActive(true);
    EXPECT_FALSE(Pointers::ReachPoint(NodeAt("Toy")));
}

}  // namespace
}  // namespace engine
