/*
 * Drives the static OrderedViewsManager, which keeps views in a list by order and shows those at
 * the highest one. Small views write each show and hide into the test's Calls list, so both the
 * result and the sequence of calls can be checked. The later tests reach the same list through
 * scene components, with the fullscreen advertisement as a second reason to hide everything.
 */
#include "zrq/core/ordered_views.h"

#include <limits>

#include "engine/assets/registry.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using Manager = OrderedViewsManager;

class OrderedViews : public support::FrameworkTest {
protected:
    /// Notes "+name" when it is shown and "-name" when it is hidden.
    struct View final : Object, IOrderedView {
        View(OrderedViews& test, std::string name) : Calls(test.Calls), Name(std::move(name)) {}
        void OnVisibilityChanged(bool visible) override {
            Calls.push_back((visible ? "+" : "-") + Name);
            // Runs after the note is taken, so the call is on record even if this throws or
            // removes the view.
            Then();
        }

        std::vector<std::string>& Calls;
        std::string Name;
        Action<> Then;
    };

    void SetUp() override { BootInto("A"); }

    /// Each view's name, order and "+" when it shows, from the top down; walked from both ends.
    static std::string Stack() {
        // A view that has been destroyed gives a null pointer here and is written as "lost".
        const auto describe = [](const Manager::ViewNode& node) {
            const auto* view = dynamic_cast<const View*>(node.value().Get());
            return (view ? view->Name : "lost") + std::to_string(node.order()) + (node.visible() ? "+ " : " ");
        };
        // The second walk puts each node in front of the earlier ones, so the two strings match
        // only if the links agree in both directions.
        std::string fromTop, fromBottom;
        for (auto node = Manager::last(); node; node = node.down()) {
            fromTop += describe(node);
        }
        for (auto node = Manager::first(); node; node = node.Next()) {
            fromBottom.insert(0, describe(node));
        }
        EXPECT_EQ(fromTop, fromBottom);
        return fromTop;
    }

    View A{*this, "a"}, B{*this, "b"}, C{*this, "c"};
};

TEST_F(OrderedViews, OnlyTheHighestOrderShowsAndOnlyChangesAreTold) {
    Manager::AddView(&A, 5);
    // Without an order a view goes one above the top, here to 6, and the newcomer is shown before
    // the old top is hidden. Adding it again changes nothing, so the next free order is 7.
    Manager::AddView(&B);
    Manager::AddView(&B);
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "+b", "-a"));
    EXPECT_EQ(Manager::GetNextOrder(), 7);

    Manager::AddView(&C, -100);
    EXPECT_THAT(TakeCalls(), ElementsAre("-c")) << "one that comes in low is told so";
    // Adding a view that is already in the list moves it, here from -100 up to the 6 that B holds.
    Manager::AddView(&C, 6);
    EXPECT_THAT(TakeCalls(), ElementsAre("+c")) << "equals show together";

    Manager::RemoveView(&B);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // C drops from 6 to 1, which leaves A at 5 on top.
    Manager::AddView(&C, 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "-c"));
}

TEST_F(OrderedViews, TheListRunsDownByOrderWithBothEndsAtHand) {
    EXPECT_FALSE(Manager::last() || Manager::first());
    Manager::AddView(&A);
    // The lowest possible int must neither wrap round nor affect the next free order, which is
    // counted from the top: C gets 2.
    Manager::AddView(&B, std::numeric_limits<int>::min());
    Manager::AddView(&C);
    EXPECT_EQ(Stack(), "c2+ a1 b-2147483648 ");
    const auto bottom = Manager::first();
    EXPECT_TRUE(bottom == &B);
    EXPECT_FALSE(bottom.down() || Manager::last().up());

    Manager::RemoveView(&C);
    Manager::RemoveView(&B);
    EXPECT_FALSE(bottom) << "a node that has left reads as empty";
    EXPECT_EQ(Stack(), "a1+ ");
    // Among equals the later one lies above the earlier, here and at -3 below.
    Manager::AddView(&C, 1);
    Manager::AddView(&B, -3);
    EXPECT_EQ(Stack(), "c1+ a1+ b-3 ");

    auto lost = std::make_unique<View>(*this, "gone");
    Manager::AddView(lost.get(), -3);
    lost.reset();
    EXPECT_EQ(Stack(), "c1+ a1+ lost-3 b-3 ");
    // The destroyed view kept its place until now; removing another one clears it out too.
    Manager::RemoveView(&A);
    EXPECT_EQ(Stack(), "c1+ b-3 ");
}

TEST_F(OrderedViews, AnAdvertisementHidesThemAll) {
    Manager::AddView(&A);
    AdsInterop::SetFullscreenAdVisible(true);
    // B is told nothing while the advertisement is up, and afterwards B alone is shown, being on
    // top.
    Manager::AddView(&B);
    EXPECT_FALSE(Manager::IsVisibilityAny());
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "-a"));
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("+b"));
}

TEST_F(OrderedViews, ViewsThatVanishThrowOrLeaveMakeWayForTheNext) {
    auto lost = std::make_unique<View>(*this, "lost");
    Manager::AddView(&A);
    Manager::AddView(&B);
    Manager::AddView(lost.get());
    Manager::AddView(&C);
    Manager::AddView(&C, 10);
    lost.reset();
    B.Then = [] { throw std::runtime_error("broken"); };
    A.Then = [&] { Manager::RemoveView(&A); };
    Calls.clear();

    // From the top down, the destroyed view is dropped with a log line, B is shown but throws, and
    // A is shown and removes itself during the call. B isn't tried again after that.
    Manager::RemoveView(&C);
    EXPECT_THAT(Calls, ElementsAre("+b", "+a"));
    EXPECT_EQ(LinesWith("was removed from memory"), 1);
    Manager::AddView(nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Ordered View runtime_error - broken", "Ordered Views: You trying add is NULL"));
}

TEST_F(OrderedViews, SceneObjectsStackAsTheyAreSwitchedOn) {
    Boot(R"(
children:
  - {name: Low, components: [{OrderedSceneObject: {}}]}
  - {name: High, active: false, components: [{OrderedSceneObject: {}}]}
)");
    Node& low = NodeAt("Low");
    Node& high = NodeAt("High");
    // High enters the list only now that it is active, and so lands on top. Low is switched off by
    // the manager but must keep its place, or it couldn't return.
    high.SetActive(true);
    EXPECT_FALSE(low.IsActiveSelf());
    high.SetActive(false);
    EXPECT_TRUE(low.IsActiveSelf());

    // One that was told to show while it was active already must still make way.
    AdsInterop::SetFullscreenAdVisible(true);
    high.SetActive(true);
    AdsInterop::SetFullscreenAdVisible(false);
    high.SetActive(false);
    EXPECT_TRUE(low.IsActiveSelf());

    ASSERT_TRUE(SwitchTo("B"));
    // The switch destroys both objects. They have to leave the list themselves, or their remains
    // would be found and logged.
    EXPECT_EQ(LinesWith("was removed from memory"), 0);
}

struct Badge : Component {
    void Light(bool on) { Lights.push_back(on); }

    std::vector<bool> Lights;

    // Describing Light makes it callable by name from the scene text below.
    BOOST_DESCRIBE_CLASS(Badge, (Component), (Light), (), ())
};

TEST_F(OrderedViews, AStaticLinkLiesUnderWhatCameBeforeIt) {
    // The registration has to come before the boot, which builds a Badge from the scene.
    AlsoRegister([](Registry& registry) { registry.Add<Badge>(); });
    Boot(R"(
children:
  - name: Link
    active: false
    components:
      - Badge: {}
      - ExternalLinkComponent:
          is_static: true
          OnExternalLinkShow: [{call: Light, with: true}]
          OnExternalLinkHide: [{call: Light, with: false}]
)");
    Manager::AddView(&A);
    // A is in the list already, yet the link goes beneath it and is told to hide first; it shows
    // once A is gone.
    NodeAt("Link").SetActive(true);
    Manager::RemoveView(&A);
    EXPECT_THAT(ComponentAt<Badge>("Link").Lights, ElementsAre(false, true));
}

}  // namespace
}  // namespace zrq
