/*
 * Moves a round tool among a box, a circle and a cup-shaped polygon and checks which colliders
 * overlap and which handlers are told. Listen hangs a Feeler on a node that writes
 * "listener>other" into Heard, and MoveTo places the tool, runs one frame and hands over what was
 * heard. Handlers are told during that frame, and the path since the frame before counts as well
 * as the end point, so tests depend on where the last move ended.
 */
#include "engine/collision/triggers.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override { Touched(other); }

    Action<Collider&> Touched;
};

struct TriggerTest : support::EngineTest {
    void SetUp() override {
        Boot(R"(
children:
  - {name: Tool, rect: {position: [-500, 0]}, components: [CircleCollider: {radius: 10}]}
  - {name: Box, rect: {size: [20, 100]}, components: [BoxCollider: {}]}
  - {name: Dot, rect: {position: [0, 300], size: [20, 40]}, components: [CircleCollider: {}]}
  - name: Cup
    rect: {position: [0, 1000]}
    components:
      - PolygonCollider:
          points: [[-90, 90], [-90, -90], [90, -90], [90, 90], [50, 90], [50, -50], [-50, -50], [-50, 90]]
  - {name: Layer}
)");
        Tool = NodeAt("Tool");
        Listen("Tool");
    }

    void Listen(const std::string& name, Action<Collider&> then = {}) {
        NodeAt(name).AddComponent<Feeler>()->Touched = [=, this](Collider& other) {
            // Noted before `then` runs, so the entry stands even if `then` throws or destroys a
            // node. `then` is called even when left out, so an empty Action must be callable.
            Heard.push_back(name + ">" + other.GetName());
            then(other);
        };
    }

    std::vector<std::string> MoveTo(Vec2 position) {
        Tool->SetPosition(position);
        Step();
        // Empties the list, so the next move reports only its own events.
        return std::exchange(Heard, {});
    }

    Ref<Node> Tool;
    std::vector<std::string> Heard;
};

TEST_F(TriggerTest, ShapesFollowTheirNodes) {
    const auto& tool = ComponentAt<Collider>("Tool");
    NodeAt("Box").SetLocalRotation(90);
    NodeAt("Dot").SetLocalScale({-3, 1});
    // The tool's radius of 10 is part of these limits. The turned box reaches 50 across and 10 up:
    // {56, 16} is 8.5 from its corner and touches, {58, 18} is 11.3 away and does not. Dot takes
    // its radius from its larger scaled side, 20 * 3 / 2 = 30, so contact ends at 300 + 30 + 10 =
    // 340. The cup's hollow is not part of it.
    const std::tuple<const char*, Vec2, bool> cases[] = {
        {"Box", {59, 0}, true},    {"Box", {0, 21}, false},      {"Box", {56, 16}, true},   {"Box", {58, 18}, false},
        {"Dot", {0, 339}, true},   {"Dot", {0, 341}, false},     {"Cup", {0, 1000}, false}, {"Cup", {41, 1000}, true},
        {"Cup", {70, 1000}, true}, {"Cup", {-101, 1000}, false},
    };
    for (const auto& [name, position, overlaps] : cases) {
        Tool->SetPosition(position);
        EXPECT_EQ(tool.Overlaps(ComponentAt<Collider>(name)), overlaps) << name << position.x << "," << position.y;
        EXPECT_EQ(ComponentAt<Collider>(name).Overlaps(tool), overlaps) << name << position.x << "," << position.y;
    }

    NodeAt("Box").SetPosition({70, 1000});  // Across the cup's wall, with no corner of either inside the other.
    EXPECT_TRUE(ComponentAt<Collider>("Box").Overlaps(ComponentAt<Collider>("Cup")));
    EXPECT_EQ(Triggers::At({70, 1000}).size(), 2u);
    // A box scaled to nothing is no longer found, which leaves the cup.
    NodeAt("Box").SetLocalScale(0);
    EXPECT_EQ(Triggers::At({70, 1000}).size(), 1u);
}

TEST_F(TriggerTest, BothSidesHearOnceUntilTheOverlapBeginsAnew) {
    Listen("Box");
    const auto both = ElementsAre("Tool>Box", "Box>Tool");
    EXPECT_THAT(MoveTo({0, 0}), both);
    EXPECT_THAT(MoveTo({5, 0}), IsEmpty());
    EXPECT_THAT(MoveTo({100, 0}), IsEmpty());
    EXPECT_THAT(MoveTo({0, 0}), both);

    // Off and on again between two frames ends the overlap, so both sides hear anew though nothing
    // moved.
    ComponentAt<Collider>("Box").SetEnabled(false);
    ComponentAt<Collider>("Box").SetEnabled(true);
    EXPECT_THAT(MoveTo({0, 0}), both);
}

TEST_F(TriggerTest, AFastSwipeTouchesWhatLiesOnItsWayAndNothingElse) {
    // Gives the sweep a place to start from.
    Step();
    EXPECT_THAT(MoveTo({500, 0}), ElementsAre("Tool>Box"));
    EXPECT_THAT(MoveTo({-500, 0}), ElementsAre("Tool>Box"));
    // This path crosses x = 0 at a height of 200, between the box, which ends at 50, and the dot,
    // which starts at 280. The way back crosses at 315 and hits the dot.
    EXPECT_THAT(MoveTo({500, 400}), IsEmpty());
    EXPECT_THAT(MoveTo({-500, 230}), ElementsAre("Tool>Dot"));

    MoveTo({-500, 0});
    NodeAt("Box").SetPosition({1000, 0});  // They travel together, as when the whole stage slides.
    EXPECT_THAT(MoveTo({500, 0}), IsEmpty());
    NodeAt("Box").SetPosition({0, 0});
    // The tool stays at 500 while the box sweeps from 1000 to 0 across it, so the motion of either
    // side counts.
    EXPECT_THAT(MoveTo({500, 0}), ElementsAre("Tool>Box"));
}

TEST_F(TriggerTest, AJumpSweepsNothing) {
    const auto switchOffAndOn = [](const char* name) {
        NodeAt(name).SetActive(false);
        NodeAt(name).SetActive(true);
    };
    // The order matters: the fourth jump moves Layer, which holds the tool only since the third.
    const std::function<void()> jumps[] = {
        [&] { switchOffAndOn("Tool"); },
        [&] { switchOffAndOn("Box"); },
        [&] { Tool->SetParent(NodeAt("Layer")); },
        [&] { NodeAt("Layer").SetParent(Node::Create("Above")); },
        [&] { Tool->GetComponent<Collider>()->SkipSweep(); },
    };
    for (const auto& jump : jumps) {
        jump();
        EXPECT_THAT(MoveTo({500, 0}), IsEmpty()) << &jump - jumps;
        // An ordinary move sweeps again, and it brings the tool back to where the next jump
        // starts.
        EXPECT_THAT(MoveTo({-500, 0}), ElementsAre("Tool>Box"));
    }
}

TEST_F(TriggerTest, HandlersMaySwitchOffDestroyAndThrow) {
    // Now the tool will touch the box, the dot and the cup in the same frame.
    NodeAt("Dot").SetPosition({0, 0});
    NodeAt("Cup").SetPosition({70, 0});
    Listen("Tool", [](Collider& other) {
        other.SetEnabled(false);
        ComponentAt<Collider>("Dot").SetEnabled(false);
        throw std::runtime_error("ouch");
    });
    Listen("Box", [](Collider& tool) { DestroyImmediate(tool.GetNode()); });
    Listen("Box");
    Listen("Cup");
    // Two feelers on the tool hear the box, and the second switches off box and dot and throws.
    // The box is still told, but its first feeler destroys the tool, so its second feeler and the
    // cup hear nothing.
    EXPECT_THAT(MoveTo({0, 0}), ElementsAre("Tool>Box", "Tool>Box", "Box>Tool"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_THAT(Heard, IsEmpty());
}

}  // namespace
}  // namespace engine
