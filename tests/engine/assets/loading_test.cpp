/*
 * Builds scenes and assets from texts held in Settings.Files and checks how they are merged,
 * copied, reported and shared. The fixture registers the types and supplies a template for a cat
 * and a folder of levels; a test then boots a scene that extends the template, or loads the levels
 * by path. Pet and Cat have the kinds of field that are hard to get right: references to nodes and
 * components, a list of structs, a shared asset and a method call.
 */
#include "engine/assets/registry.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };
BOOST_DESCRIBE_ENUM(Mood, Calm, Wild)

struct Level : Asset {
    int Number = 0;
    // Levels one and two name each other here, so loading has to cope with a ring.
    std::shared_ptr<Level> Next;
    BOOST_DESCRIBE_CLASS(Level, (Asset), (Number, Next), (), ())
};

struct Pet : Component {
    struct Trick {
        std::string Name;
        Ref<Node> Prop;
        BOOST_DESCRIBE_CLASS(Trick, (), (Name, Prop), (), ())
    };

    // The type is written in full because the field of the same name hides it inside the struct.
    engine::Mood Mood = engine::Mood::Calm;
    Ref<Pet> Friend;
    std::vector<Trick> Tricks;
    std::shared_ptr<Level> Home;
    MethodCall OnCall;

    int Age() const { return m_Age; }

private:
    // Private, yet described below, which lets OnCall reach it by name. In the same way m_Age is
    // set from the key "age".
    void Grow(int years) { m_Age += years; }
    int m_Age = 0;

    BOOST_DESCRIBE_CLASS(Pet, (Component), (Mood, Friend, Tricks, Home, OnCall), (), (m_Age, Grow))
};

// Adds no fields of its own: all it reads and dumps comes from the described base, and a search
// for a Pet finds it.
struct Cat : Pet {
    BOOST_DESCRIBE_CLASS(Cat, (Pet), (), (), ())
};

struct Loading : support::EngineTest {
    Loading() {
        Settings.Register = [](Registry& registry) { registry.Add<Level, Pet, Cat>(); };
        // The `with` map gives defaults for the variables. $(age) serves both as a whole number
        // and within a text, so age 1 makes the trick "jump1".
        Settings.Files["resources/pets/cat.yaml"] = R"(
with: {age: 1}
rect: {size: [10, 20], rotation: 5}
components:
  - Cat: {age: $(age), Tricks: [{Name: jump$(age), Prop: ./Ball}], OnCall: {call: Grow, with: 2}}
children:
  - {name: Ball, children: [{name: Bell}]}
  - {name: Bowl}
)";
        Settings.Files["resources/levels.yaml"] = R"(
folder:
  one: {type: Level, Number: 1, Next: levels/two}
  two: {type: Level, Number: 2, Next: levels/one}
  lone: {type: Level, Number: 3}
)";
    }
};

TEST_F(Loading, ExtendingMergesFieldsChildrenAndVariables) {
    Boot(R"(
children:
  - name: Tom
    extends: pets/cat
    with: {age: 7}
    rect: {rotation: 9}
    components: [Cat: {Mood: Wild, Friend: Kit}]
    children:
      - {name: Ball/Bell, active: false}
      - {name: Bowl, remove: true}
      - {name: Bed, before: Ball}
  - {name: Kit, extends: pets/cat}
)");
    const auto& tom = ComponentAt<Pet>("Tom");
    // Tom's own variable replaces the default before the template's fields are read, which is why
    // the trick becomes "jump7" too.
    EXPECT_EQ(tom.Age(), 7);
    EXPECT_EQ(tom.Tricks.at(0).Name, "jump7");
    EXPECT_EQ(tom.Mood, Mood::Wild);
    // Kit stands after Tom in the scene, so references can only be resolved once the nodes are
    // there. Kit keeps the default age of 1.
    EXPECT_EQ(tom.Friend->Age(), 1);
    EXPECT_EQ(tom.GetNode().Size(), Vec2(10, 20));
    EXPECT_EQ(tom.GetNode().LocalRotation(), 9);
    // Ball and Bowl come from the template; Bowl is removed and Bed is put in before Ball.
    ASSERT_EQ(tom.GetNode().ChildCount(), 2);
    EXPECT_EQ(tom.GetNode().Child(0).GetName(), "Bed");
    EXPECT_FALSE(NodeAt("Tom/Ball/Bell").IsActiveSelf());
    // Switching off Tom's bell must not write into the template that Kit is also made from.
    EXPECT_TRUE(NodeAt("Kit/Ball/Bell").IsActiveSelf());
    EXPECT_THAT(Engine::Types().Of(typeid(Cat)).Dump(tom), HasSubstr(R"("Mood":"Wild")"));
}

TEST_F(Loading, ACopyPointsToItsOwnPartsButSharesWhatLiesOutside) {
    Boot(
        "children: [{name: Tom, extends: pets/cat, components: [Cat: {Friend: Kit}]}, {name: Kit, extends: pets/cat}]");
    const auto node = Instantiate(NodeAt("Tom"));
    const auto copy = node->GetComponent<Pet>();

    EXPECT_EQ(node->GetName(), "Tom(Clone)");
    EXPECT_EQ(copy->Tricks.at(0).Prop, node->Find("Ball"));
    EXPECT_EQ(copy->Friend, &ComponentAt<Pet>("Kit"));
    // The call was bound to Tom's component, and the copy's call has to be bound to the copy: its
    // age goes from 1 to 3 and Tom's stays 1.
    copy->OnCall();
    EXPECT_EQ(copy->Age(), 3);
    EXPECT_EQ(ComponentAt<Pet>("Tom").Age(), 1);

    // The filter turns down all components, so the copied node has none, and asking for the twin
    // of one gives nothing.
    Copier bare([](const Component&) { return false; });
    EXPECT_TRUE(bare.Copy(NodeAt("Tom"))->Components().empty());
    EXPECT_FALSE(bare.Twin(NodeAt("Tom").GetComponent<Pet>()));
}

TEST_F(Loading, FaultsNameTheFileAndLine) {
    Settings.Files["resources/loop.yaml"] = "\n\nextends: loop";
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Dog: {}]", "Test.yaml:3: unknown component 'Dog'"},
        {"components: [Cat: {Paws: 4}]", "Test.yaml:3: Cat has no field 'Paws'"},
        {"components: [Cat: {age: old}]", "Test.yaml:3: expected a whole number"},
        {"components: [Cat: {Mood: Sly}]", "Test.yaml:3: unknown 'Sly'; expected one of Calm Wild"},
        {"components: [Cat: {Friend: ./Rex}]", "Test.yaml:3: there is no node './Rex'"},
        {"components: [Cat: {Home: levels/ten}]", "Test.yaml:3: there is no Level 'levels/ten'"},
        {"components: [Cat: {OnCall: Bark}]", "Test.yaml:3: the target has no method 'Bark'"},
        {"rect: {size: [1, 2, 3]}", "Test.yaml:3: expected [x, y]"},
        {"tag: $(what)", "Test.yaml:3: unknown variable"},
        {"tag: a: b", "Test.yaml:3: expected one 'key: value' to a line"},
        {"components: [Cat: {age: 2]", "Test.yaml:3: expected no ']' or '}' here"},
        {"components: [Cat: {age: 2}", "Test.yaml:3: expected a ']' to close a list"},
        {"components: [Cat: {Mood: \"Calm}]", "Test.yaml:3: expected a quote to close a text"},
        {"\tname: Rex", "Test.yaml:3: expected spaces before the text, not a tab"},
        {"- Rex", "Test.yaml:3: expected the keys of a map to line up"},
        {"extends: loop", "loop.yaml:3: 'loop' extends itself"},
    };
    for (const auto& [line, error] : cases) {
        // The tested text becomes the third line, indented by four spaces to line up with `name`.
        // That is why "- Rex" breaks the map and why the tab comes where a key should start.
        Boot("children:\n  - name: Tom\n    " + line);
        // ElementsAre demands exactly one error, so a fault may not set off others after it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(Loading, AssetsAreSharedUntilNothingHoldsThem) {
    Boot();
    EXPECT_EQ(Resources::LoadAll<Level>("levels").size(), 3u);
    // The path exists but leads to a Level, so asking for a Template gives nothing. A path that
    // climbs out with ".." gives nothing either.
    EXPECT_FALSE(Resources::Load<Template>("levels/one"));
    EXPECT_FALSE(Resources::Load<Level>("../resources/levels/one"));

    const auto one = Resources::Load<Level>("levels/one");
    // A weak pointer does not keep the level alive, so it shows whether anything else still does.
    const std::weak_ptr lone = Resources::Load<Level>("levels/lone");
    EXPECT_EQ(one->Next->Next, one);
    Resources::UnloadUnused();
    EXPECT_TRUE(lone.expired());
    // Unloading spares what is held: the same object comes back, not a second reading of it.
    EXPECT_EQ(Resources::Load<Level>("levels/one"), one);
}

}  // namespace
}  // namespace engine
