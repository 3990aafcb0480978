/*
 * Plays the same short scene several times and compares all it can dump, to show that a seed and
 * the same touches settle the outcome. Tapping the ball throws copies of it to random places for
 * random times, while a rig is animated and particles stream. Play boots afresh for its seed,
 * taps, and returns fields and vertices as one string.
 */
#include "engine/assets/registry.h"
#include "engine/graphics/graphics.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/timing/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Leaves to chance where a copy of its node flies, and when it goes.
class Scatter : public Component {
public:
    void Throw() { StartRoutine(Fly(Instantiate(GetNode(), GetNode().Parent()))); }

private:
    // Static, with the reference taken by value, so the coroutine keeps its own and does not need
    // the component that started it.
    static Routine Fly(Ref<Node> copy) {
        // Braces fix the order of evaluation, so x is drawn before y with any compiler. Plain call
        // arguments would not promise that.
        const Vec2 goal{Random::Range(-800.f, 800.f), Random::Range(300.f, 400.f)};
        Tween::MoveAnchored(copy, goal, 0.2f).SetEase(Ease::OutBack);
        co_await Seconds(Random::Range(0.5f, 4.f));
        Destroy(copy);
    }

    BOOST_DESCRIBE_CLASS(Scatter, (Component), (Throw), (), ())
};

class DeterminismTest : public support::EngineTest {
protected:
    /// Every node's fields and every vertex on the screen after a few taps.
    std::string Play(std::uint64_t seed) {
        // Set before Boot, so that what starts with the scene is already under the seed.
        Settings.Seed = seed;
        Settings.Register = [](Registry& registry) { registry.Add<Scatter>(); };
        Boot(R"(
children:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - {name: Yorla, extends: yorla/rig}
      - name: Ball
        rect: {size: 100}
        components:
          - Image: {}
          - Scatter: {}
          - ParticleSystem: {rate: 20, playAutomatically: true}
          - Button: {onClick: [Throw, {target: Yorla, call: SetAnimation, with: Yorla_happy1}]}
)");
        const Vec2 ball = ScreenPoint(NodeAt("Ball"));
        for (int i = 0; i < 6; ++i) {
            Tap(ball);
            // Longer than the flight of 0.2 s, so a copy has left the ball before the next tap.
            // The taps span 1.8 s and copies live for 0.5 to 4 s, so the number left depends on
            // chance too.
            Pass(0.3f);
        }

        std::string state;
        SceneManager::WalkActive([&](const Node& node) {
            for (const auto& component : node.Components()) {
                // typeid of the object itself gives its real type, so fields of derived components
                // are dumped as well.
                state += node.Path() + Engine::Types().Of(typeid(*component)).Dump(*component) + "\n";
            }
        });
        // Vertices also catch what shows only in the drawing.
        for (const auto& batch : Graphics::BuildDrawList().Batches()) {
            for (const auto& vertex : batch.Vertices) {
                Codec<Vec2>::Dump(vertex.Position, state);
            }
        }
        return state;
    }
};

TEST_F(DeterminismTest, TheSameSeedAndTouchesGiveTheSameState) {
    const std::string first = Play(1);
    // Proves that the dump reacts to the seed, without which the equality below would mean little.
    // It also puts another run between the two alike, so anything left over from it would show.
    EXPECT_NE(Play(2), first);
    EXPECT_EQ(Play(1), first);
}

}  // namespace
}  // namespace engine
