/*
 * Plays each game to its end and writes its load time, frame times, draw calls, allocations and
 * texture memory as a line of JSON, then measures how resident memory grows over many scene
 * switches. A game is measured in a fixed order: the floor is set up, the scene loaded, idle
 * allocations counted, and only then is it played with a hook around every frame. The hook times
 * logic apart from rendering, and samples the floor next to the scene so that the two can be
 * compared.
 */
#include "playtest/bench.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "allocations/allocations.h"
#include "engine/assets/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "game/core/settings.h"
#include "playtest/run.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace playtest {

using namespace engine;

namespace {

constexpr const char* Games[] = {"Room",
                                 "Loundry",
                                 "Yard",
                                 "CleanDirtItemsMinigame",
                                 "ChooseItemMinigame",
                                 "MatchItemsMinigame",
                                 "WashClothMinigame",
                                 "FindTraceMinigame"};
constexpr int RenderEveryNthFrame = 30;
constexpr double Megabyte = 1024 * 1024;

// A steady clock is used because the system's clock may be set while the work runs.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the sample at the rank rounded down, without interpolating: of 10 samples, 0.99 gives
// index 8, the second highest. The list is a copy, so sorting leaves the caller's order alone. An
// empty list makes `at` throw.
double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

Renderer& TheRenderer() {
    return *Engine::Settings().Platform.Graphics;
}

// `Finish` belongs to the measured work here and in the floor's counterpart, which keeps the two
// figures comparable.
double RenderMilliseconds() {
    return Milliseconds([] {
        Graphics::Render();
        TheRenderer().Finish();
    });
}

double ResidentMegabytes() {
    double pages = 0;
    // The first number is the total size and the second the resident part, both in pages. The
    // second read overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

/// The least that any scene costs to draw: a backdrop and a hundred pictures. It has textures of its own, so that it
/// can take turns with the scene, and a busy machine slows both alike.
class Floor {
public:
    Floor() {
        const Vec2 screen = Screen::Size();
        // The smaller ratio fits the whole stage into the screen.
        const float scale = std::min(screen.x / StageSize.x, screen.y / StageSize.y);
        m_List.Begin(screen);
        m_List.SetView(Affine::From(screen / 2.f, 0, Vec2(scale)));
        m_List.Quad({}, {m_Backdrop.Size() / -2.f, m_Backdrop.Size() / 2.f}, m_Backdrop, {});
        // Ten columns by ten rows around the middle of the stage: number 37 is in column 7 and row
        // 3, at (450, -150).
        for (int i = 0; i < 100; ++i) {
            const Vec2 middle(i % 10 * 180 - 810, i / 10 * 100 - 450);
            m_List.Quad({}, {middle - m_Star.Size() / 2.f, middle + m_Star.Size() / 2.f}, m_Star, {});
        }
    }

    // The list was built once in the constructor, so only drawing it is timed.
    double RenderMilliseconds() const {
        return Milliseconds([&] {
            TheRenderer().Draw(m_List);
            TheRenderer().Finish();
        });
    }

private:
    static Sprite CopyOf(const std::string& path) {
        const auto sprite = Resources::Load<Sprite>(path);
        if (!sprite) {
            throw std::runtime_error("There is no picture '" + path + "'.");
        }
        return {Texture::Create(sprite->GetTexture()->ReadPixels()), sprite->Uv(), sprite->Size(), sprite->Kept(), {}};
    }

    Sprite m_Backdrop = CopyOf("room/backdrop");
    Sprite m_Star = CopyOf("common/star");
    DrawList m_List;
};

/// All the work of the switch's frames, and the first picture of the new scene, for which its textures are decoded.
double MeasureLoad(Session& session, const std::string& scene) {
    RenderMilliseconds();  // The start screen's pictures are no part of the load.
    const double switching = Milliseconds([&] { session.SwitchTo(scene); });
    return switching + RenderMilliseconds();
}

/// Between the scene's opening moves and its first hint, in the time of the scene, which may have begun under the
/// covered screen before the switch was over.
double MeasureIdleAllocations(Session& session, double arrival) {
    constexpr int Frames = 30;
    // Waits for what is left of 30 % of the tip's delay. With a delay of 10 s and an arrival 1 s
    // ago, that is 2 s.
    session.Wait(game::GlobalSettings::Current().TipAppearTime * 0.3 - (Time::Now() - arrival));
    // One list is built before the count begins, so what this build allocates stays out of the
    // average.
    Graphics::BuildDrawList();
    const std::size_t before = AllocationCount();
    for (int i = 0; i < Frames; ++i) {
        session.Step();
        Graphics::BuildDrawList();
    }
    return static_cast<double>(AllocationCount() - before) / Frames;
}

bool BenchGame(const SessionOptions& options, const std::string& scene, std::ostream& out) {
    Session session(options);
    const Floor floor;
    // An untimed first drawing, so that work done only once for the floor's pictures is in neither
    // the load time nor the floor's samples.
    floor.RenderMilliseconds();
    const std::size_t bytesOfTheBench = TheRenderer().TextureBytes();  // The floor's, and the stand-in for the screen.
    session.Wait(2);
    double arrival = 0;
    const Action<const Scene&, LoadMode> noteArrival = [&](const Scene& loaded, LoadMode) {
        // Other scenes that load on the way leave the time as it was.
        arrival = loaded.Name == scene ? Time::Now() : arrival;
    };
    SceneManager::SceneLoaded() += noteArrival;
    const double load = MeasureLoad(session, scene);
    // The handler writes to a local variable, so it must not outlive this function.
    SceneManager::SceneLoaded() -= noteArrival;
    const double idleAllocations = MeasureIdleAllocations(session, arrival);

    std::vector<double> logic;
    std::vector<double> render;
    std::vector<double> renderWithFades;  ///< Also the frames on which a fade begins or ends, where hitches would be.
    std::vector<double> floorRender;
    std::size_t drawCalls = 0;
    std::size_t textureBytes = 0;
    std::size_t fades = 0;
    // The hook has to call `frame` itself, or the game would stand still. Building the draw list
    // counts as logic, since it happens on the processor every frame; rendering is timed
    // separately below.
    session.AroundFrame = [&](const auto& frame) {
        const std::size_t fadesBefore = fades;
        logic.push_back(Milliseconds([&] {
            frame();
            const DrawList& list = Graphics::BuildDrawList();
            drawCalls = std::max(drawCalls, list.DrawCalls());
            fades = list.Layers().size();
        }));
        // Regular samples feed the medians. Frames on which the number of layers changes feed only
        // the 99th percentile, as they would otherwise weigh too much in the median.
        if (Time::Frame() % RenderEveryNthFrame == 0) {
            render.push_back(RenderMilliseconds());
            renderWithFades.push_back(render.back());
            // Taken right after the scene's sample, so that both meet the same load on the
            // machine.
            floorRender.push_back(floor.RenderMilliseconds());
            textureBytes = std::max(textureBytes, TheRenderer().TextureBytes() - bytesOfTheBench);
        } else if (fades != fadesBefore) {
            renderWithFades.push_back(RenderMilliseconds());
            textureBytes = std::max(textureBytes, TheRenderer().TextureBytes() - bytesOfTheBench);
        }
    };
    const Report report = Play(session, scene, options.Seed);
    // The hook refers to the lists above, which are destroyed before `session`, so it is removed
    // as soon as the play is over.
    session.AroundFrame = nullptr;
    if (!report.IsClean()) {
        // Goes to the error stream, so that `out` holds nothing but lines of figures. The game's
        // line is still written.
        std::cerr << report.ToJson() << '\n';
    }

    // Doubled braces stand for single ones in the output. `std::endl` flushes, so each line can be
    // read while the next game runs.
    out << fmt::format(R"({{"scene":"{}","load_ms":{:.1f},"logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},)"
                       R"("render_ms_p50":{:.2f},"render_ms_p99":{:.2f},"floor_ms_p50":{:.2f},)"
                       R"("draw_calls_max":{},"idle_allocations_per_frame":{:.2f},"texture_mb":{:.1f}}})",
                       scene, load, Percentile(logic, 0.5), Percentile(logic, 0.99), Percentile(render, 0.5),
                       Percentile(renderWithFades, 0.99), Percentile(floorRender, 0.5), drawCalls, idleAllocations,
                       static_cast<double>(textureBytes) / Megabyte)
        << std::endl;
    return report.IsClean();
}

/// Both readings are taken on the start screen, so that they compare like with like.
void BenchMemory(const SessionOptions& options, std::ostream& out) {
    Session session(options);
    std::vector<double> readings;
    for (std::size_t switches = 1; switches <= 200; ++switches) {
        // The readings are 180 switches apart: memory that every switch leaks shows up as their
        // difference, while caches have the first 20 to fill.
        const bool isReading = switches == 20 || switches == 200;
        // The order matters: a switch is asked for only once the screen is clear, and a refused
        // switch counts as a failure too. Switch 19 goes to `Games[3]`, switch 21 to `Games[5]`.
        if (!session.WaitUntil(Session::IsScreenClear) ||
            !zrq::SceneLoaderBase::SwitchToScene(isReading ? "Start" : Games[switches % std::size(Games)]) ||
            !session.WaitUntil(Session::IsScreenClear)) {
            throw std::runtime_error("A scene switch did not end.");
        }
        session.Wait(1);
        // Drawing once makes the scene decode its textures, so that they take part in the memory's
        // growth.
        RenderMilliseconds();
        if (isReading) {
            readings.push_back(ResidentMegabytes());
        }
    }
    out << fmt::format(R"({{"rss_mb_after_20_switches":{:.1f},"rss_mb_after_200_switches":{:.1f}}})", readings.front(),
                       readings.back())
        << std::endl;
}

}  // namespace

bool Bench(SessionOptions options, std::ostream& out) {
    // Emptied so that the session's options no longer name a scene; each game is passed on
    // separately.
    const std::string only = std::exchange(options.Scene, "");
    if (!only.empty()) {
        return BenchGame(options, only, out);
    }
    bool areAllClean = true;
    for (const char* scene : Games) {
        // `BenchGame` stands to the left of `&&`, so a failed game doesn't keep the later ones
        // from running.
        areAllClean = BenchGame(options, scene, out) && areAllClean;
    }
    BenchMemory(options, out);
    return areAllClean;
}

}  // namespace playtest
