/*
 * Follows components through their lives: waking, starting, being copied, changing scenes and
 * being destroyed. Witness writes a line to the Diary for its life cycle calls, so the order of
 * the lines is what most tests compare. TakeDiary empties the Diary, and is often called just to
 * drop lines that the setup caused. The last test leaves Witness aside and checks how rectangles
 * are laid out and moved between parents.
 */
#include "engine/assets/registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/run_state.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::vector<std::string> Lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(RunState<Diary>().Lines, {});
}

struct Witness : Component {
    Action<> EveryFrame;

    void Note(const char* what) const { RunState<Diary>().Lines.push_back(GetName() + " " + what); }
    void Awake() override { Note("wakes"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("starts"); }
    // Writes no line, since a note for each frame would drown the others. Tests put their own code
    // here to act in the middle of an update.
    void Update() override { EveryFrame(); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("goes"); }
    void Ring() { Note("rings"); }

    BOOST_DESCRIBE_CLASS(Witness, (Component), (), (), ())
};

struct Scenes : support::EngineTest {
    Scenes() {
        // Boot can create a Witness from the scene text just because this is set before it runs.
        Settings.Register = [](Registry& registry) { registry.Add<Witness>(); };
        Settings.Files["scenes/Next.yaml"] = "children: [{name: N, components: [Witness: {}]}]";
    }

    void BootTwo() { Boot("children: [{name: A, components: [Witness: {}]}, {name: B, components: [Witness: {}]}]"); }
};

TEST_F(Scenes, AHeldLoadWaitsThenReplacesTheSceneInOrder) {
    BootTwo();
    // The steps go through the scene as a whole: both nodes wake before either is enabled, and
    // both are enabled before either starts. A component may thus rely in Start on its neighbours
    // having woken.
    EXPECT_THAT(TakeDiary(), ElementsAre("A wakes", "B wakes", "A on", "B on", "A starts", "B starts"));
    KeepAcrossLoads(NodeAt("B"));
    SceneManager::SceneLoaded() += [](const Scene& scene, LoadMode) { RunState<Diary>().Lines.push_back(scene.Name); };

    const auto load = SceneManager::LoadAsync("Next");
    // The load goes on up to 0.9 and waits there. Until it is let through, the old scene must
    // notice nothing, hence the empty diary.
    load->AllowSceneActivation = false;
    Step(5);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    EXPECT_THAT(TakeDiary(), ElementsAre());

    load->AllowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(SceneManager::Active().Name, "Next");
    // The old scene is gone before the new one wakes, and SceneLoaded fires between OnEnable and
    // Start. B was kept, so it has no line here.
    EXPECT_THAT(TakeDiary(), ElementsAre("A off", "A goes", "N wakes", "N on", "Next", "N starts"));
}

TEST_F(Scenes, AnAdditiveSceneComesAndGoesBesideTheActiveOne) {
    BootTwo();
    SceneManager::Load("Next", LoadMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::Active().Name, "Test");
    // A and B from the first scene and N from the added one.
    EXPECT_EQ(FindObjectsOfType<Witness>().size(), 3u);

    // Unloading the active scene hands that role to the one that remains.
    SceneManager::UnloadAsync(SceneManager::Active());
    Step();
    EXPECT_EQ(SceneManager::Active().Name, "Next");
    EXPECT_EQ(FindObjectsOfType<Witness>().size(), 1u);
}

TEST_F(Scenes, DestroyingInTheMiddleOfAnUpdateHarmsNobody) {
    BootTwo();
    const Ref<Witness> a = ComponentAt<Witness>("A");
    const Ref<Witness> b = ComponentAt<Witness>("B");
    // A updates before B, so B's turn comes after it has been destroyed and must be skipped.
    b->EveryFrame = [] { FAIL() << "B was destroyed before its turn"; };
    a->EveryFrame = [a, b] {
        // The lambda clears the Action it is running from and then goes on using its captured a
        // and b, so the call has to keep the lambda alive until it returns.
        a->EveryFrame = nullptr;
        // This takes effect at once, so B's lines come first. Destroy on the next line waits: A
        // can still ring, and goes afterwards.
        DestroyImmediate(b->GetNode());
        Destroy(a->GetNode());
        a->Ring();
        // B no longer exists, so the call ends up as a logged error and not as a line in the
        // diary.
        b->Ring();
    };
    TakeDiary();
    Step();

    EXPECT_THAT(TakeDiary(), ElementsAre("B off", "B goes", "A rings", "A off", "A goes"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness is missing or has been destroyed")));
    // A new Witness could take over the place of a destroyed one. The old references must stay
    // empty and not come to point at the newcomer.
    Node::Create("Heir")->AddComponent<Witness>();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(Scenes, ACopyWakesBeforeItIsHandedOverAndStartsInTheNextFrame) {
    BootTwo();
    NodeAt("B").SetActive(false);
    TakeDiary();

    Instantiate(NodeAt("A"));
    EXPECT_THAT(TakeDiary(), ElementsAre("A(Clone) wakes", "A(Clone) on"));
    const Ref<Node> asleep = Instantiate(NodeAt("B"));
    EXPECT_THAT(TakeDiary(), ElementsAre()) << "an inactive copy waits until it is switched on";

    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A(Clone) starts"));
    // All three calls were still owed to this copy, because it was inactive when it was made.
    asleep->SetActive(true);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("B(Clone) wakes", "B(Clone) on", "B(Clone) starts"));
}

TEST_F(Scenes, ListenersAreRemovedByMethodAndDroppedWithTheirOwner) {
    BootTwo();
    Witness* a = &ComponentAt<Witness>("A");
    Witness* b = &ComponentAt<Witness>("B");
    Event<> bell;
    bell += {a, &Witness::Ring};
    bell += {b, &Witness::Ring};
    // A listener is found by its object together with its method, so B's listener for the same
    // method stays.
    bell -= {a, &Witness::Ring};
    TakeDiary();
    bell();
    EXPECT_THAT(TakeDiary(), ElementsAre("B rings"));

    // The event isn't told, yet it must neither call the destroyed component nor count it as a
    // listener. Destroying B writes lines of its own, which the next line drops.
    DestroyImmediate(b);
    TakeDiary();
    bell();
    EXPECT_THAT(TakeDiary(), ElementsAre());
    EXPECT_FALSE(bell);
}

TEST_F(Scenes, NothingCarriesOverToTheNextRun) {
    BootTwo();
    const Ref<Node> old = NodeAt("A");
    Boot("");
    EXPECT_FALSE(old);
    // Ending the first run turns its nodes off and destroys them, but those lines belong to that
    // run and must not appear in this one.
    EXPECT_THAT(TakeDiary(), ElementsAre());
}

TEST_F(Scenes, RectanglesFollowAnchorsAndSurviveReparenting) {
    Boot(R"(
children:
  - name: Wall
    rect: {size: [200, 100], pivot: [0, 0], scale: 2}
    children: [{name: Lamp, rect: {anchors: [[0, 1], [1, 1]], size: [-20, 10], position: [0, -5]}}]
  - {name: Tilted, rect: {position: [7, 3], rotation: 30, scale: 4}}
  - {name: Flat, rect: {scale: 0}}
)");
    Node& lamp = NodeAt("Lamp");
    // Lamp stretches along Wall's top edge. Its width is 200 - 20 = 180, so it spans 10 to 190,
    // and its height of 10 around 100 - 5 spans 90 to 100. Wall's scale of 2 doubles these. At a
    // width of 100 it spans 10 to 90, or 20 to 180 in the world.
    EXPECT_EQ(lamp.WorldBounds(), (Rect{{20, 180}, {380, 200}}));
    NodeAt("Wall").SetSize({100, 100});
    EXPECT_EQ(lamp.WorldBounds(), (Rect{{20, 180}, {180, 200}}));

    // The new parent is moved, turned and scaled, but Lamp must stay where it was in the world.
    // Its local scale becomes 2 / 4 = 0.5.
    lamp.SetParent(NodeAt("Tilted"));
    EXPECT_LT(glm::distance(lamp.WorldBounds().Min, Vec2(20, 180)), 0.01f);
    EXPECT_LT(glm::distance(lamp.WorldBounds().Max, Vec2(180, 200)), 0.01f);

    // A parent of scale 0 can't be divided out. Lamp keeps its local scale of 0.5 and ends at a
    // finite position, both on the way in and on the way out.
    lamp.SetParent(NodeAt("Flat"));
    lamp.SetPosition({5, 5});
    lamp.SetParent({});
    EXPECT_EQ(lamp.Position(), Vec2(0));
    EXPECT_EQ(lamp.LocalScale(), Vec2(0.5f));
}

}  // namespace
}  // namespace engine
