// What a busy frame costs. The time means something only in the release preset; the program fails, in any preset, if
// a frame in which nothing starts or ends allocates.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "allocations/allocations.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/math/random.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// Groups * NodesInGroup = 2000 pictures, which is also the least number of triangles that the
// final check accepts.
constexpr int Groups = 200;
constexpr int NodesInGroup = 10;
constexpr float FrameSeconds = 1.f / 60;
/// Two rounds of the tweens, after which all lists have their full size.
constexpr int WarmUpFrames = 240;

// Set by a log message, by an allocation in a timed frame or by too few triangles. main turns it
// into the exit code.
bool s_HasFailed = false;

// The benchmark looks up the nodes Canvas and Clock by these names and uses them without a null
// check, so a rename must be made in both places.
constexpr auto Scene = R"(
children:
  - {name: Camera, tag: MainCamera, components: [Camera: {}]}
  - name: Canvas
    components: [Canvas: {}]
    children:
      - {extends: yorla/rig}
      - {name: Clock, rect: {size: [300, 100]}, components: [Text: {upcoming: "0123456789"}]}
      - components: [ParticleSystem: {sprite: common/star_small, rate: 60, playAutomatically: true}]
)";

// Points are spread around zero: an area of 150 gives -75 to 75 on both axes.
Vec2 RandomPoint(Vec2 area) {
    return Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)} * area;
}

Ref<Node> AddPicture(Ref<Node> parent, Vec2 position) {
    const Ref<Node> node = Node::Create("Star", parent);
    node->SetSize(Vec2(40));
    node->SetAnchoredPosition(position);
    node->AddComponent<Image>()->SetSprite(Resources::Load<Sprite>("common/star_small"));
    return node;
}

/// Every node is a picture on the screen, and each tween drives a whole group.
void Populate(Ref<Node> canvas) {
    for (int i = 0; i < Groups; ++i) {
        const Ref<Node> group = AddPicture(canvas, RandomPoint(StageSize * 0.8f));
        // Starts at 1 because the group's own node is the first of its ten pictures.
        for (int j = 1; j < NodesInGroup; ++j) {
            AddPicture(group, RandomPoint(Vec2(150)));
        }
        // The remainder spreads the four kinds evenly, 50 groups to each. One way takes a second,
        // so there and back is 120 frames, and the warm-up of 240 covers that twice.
        const Tween tween = i % 4 == 0   ? Tween::MoveAnchored(group, RandomPoint(StageSize * 0.8f), 1)
                            : i % 4 == 1 ? Tween::Scale(group, 1.3f, 1)
                            : i % 4 == 2 ? Tween::RotateBy(group, 90, 1)
                                         : Tween::Fade(group, 0.3f, 1);
        tween.SetEase(Ease::InOutQuad).SetPingPong();
    }
}

void PlayFrame(Engine& running, Text& clock) {
    // The text changes once in 60 frames, so text updates are part of the measurement. Warm-up and
    // timed frames together take about 14 off the 59, so the text keeps its four characters, few
    // enough for common string implementations to hold without allocating.
    clock.SetText("0:" + std::to_string(59 - Time::Frame() / 60));
    running.Step(FrameSeconds);
    // Keeps the compiler from dropping the result as unused.
    benchmark::DoNotOptimize(Graphics::BuildDrawList().Batches().size());
}

void UpdateAndDrawList(benchmark::State& state) {
    Engine running({
        .AssetFolders = {AssetFiles::ProgramFolder() / "assets"},
        .Files = {{"scenes/Busy.yaml", Scene}},
        .BootScene = "Busy",
        .OnLog =
            [](const LogMessage& message) {
                std::cerr << message.Text << '\n';
                s_HasFailed = true;
            },
    });
    Populate(Node::FindWithName("Canvas"));
    // Looked up once, so that the search is not part of the timed frames.
    Text& clock = *Node::FindWithName("Clock")->GetComponent<Text>();
    for (int i = 0; i < WarmUpFrames; ++i) {
        PlayFrame(running, clock);
    }

    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto frame : state) {
        // The counts are read right around the frame, which leaves out allocations made by the
        // benchmark library between frames.
        const std::size_t before = AllocationCount();
        PlayFrame(running, clock);
        allocations += AllocationCount() - before;
    }

    // Counted after the timed loop. It shows that the pictures really were drawn, since a frame
    // that draws nothing would look fast.
    std::size_t triangles = 0;
    for (const auto& batch : Graphics::BuildDrawList().Batches()) {
        triangles += batch.Vertices.size() / 3;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["triangles"] = static_cast<double>(triangles);
    s_HasFailed = s_HasFailed || allocations > 0 || triangles < Groups * NodesInGroup;
}
// A fixed count makes runs comparable: 600 frames are ten seconds of game time.
BENCHMARK(UpdateAndDrawList)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return s_HasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
