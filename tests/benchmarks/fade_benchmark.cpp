// What a group that fades as one costs to draw, beside the same shapes drawn directly, on the headless renderer. The
// times mean something only in the release preset. Each takes the screen's width and height.
#include <benchmark/benchmark.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "platform/headless/headless.h"

namespace {

using namespace engine;

constexpr Rect Whole{{0, 0}, {1, 1}};

struct Screen {
    explicit Screen(const benchmark::State& state)
        : Size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1))) {}

    /// A backdrop, and over it a card of two overlapping pictures, a quarter of the screen's height across, or as
    /// large as the screen with a shade under it, as a popup is.
    void Fill(float alpha, bool isLayer, bool isPopup) {
        List.Begin(Size);
        List.Quad({}, {{0, 0}, Size}, Whole, Color::White(), {Backdrop.get()});
        DrawList& card = isLayer ? List.BeginLayer() : List;
        const Color tint = Color::White().WithAlpha(isLayer ? 1 : alpha);
        const Vec2 middle = Size / 2.f;
        const float side = Size.y / 4;
        if (isPopup) {
            card.Quad({}, {{0, 0}, Size}, Whole, Color::Black().WithAlpha(0.5f * tint.A));
        }
        card.Quad({}, {middle - side / 2, middle + side / 4}, Whole, tint, {Picture.get()});
        card.Quad({}, {middle - side / 4, middle + side / 2}, Whole, tint, {Picture.get()});
        if (isLayer) {
            List.EndLayer(alpha);
        }
    }

    void Draw() {
        Gl->Draw(List);
        Gl->Finish();
    }

    Vec2 Size;
    std::shared_ptr<Renderer> Gl = platform::MakeHeadlessRenderer();
    std::shared_ptr<Texture> Backdrop = Texture::Create(Bitmap({256, 256}, Pixel::From({0.3f, 0.6f, 0.9f})));
    std::shared_ptr<Texture> Picture = Texture::Create(Bitmap({64, 64}, Pixel::From({0.9f, 0.5f, 0.2f})));
    DrawList List;
};

void Steady(benchmark::State& state, bool isLayer, bool isPopup) {
    Screen screen(state);
    screen.Fill(0.5f, isLayer, isPopup);
    screen.Draw();
    for (auto _ : state) {
        screen.Fill(0.5f, isLayer, isPopup);
        screen.Draw();
    }
    // With the screen's stand-in, which every case has.
    state.counters["texture_mb"] = static_cast<double>(screen.Gl->TextureBytes()) / (1024 * 1024);
}

void SmallGroupDrawnDirectly(benchmark::State& state) {
    Steady(state, false, false);
}

void SmallGroupFadingAsOne(benchmark::State& state) {
    Steady(state, true, false);
}

void PopupFadingAsOne(benchmark::State& state) {
    Steady(state, true, true);
}

/// A fade's first frame, after frames that had none; those are not timed.
void FirstFrameOfAFade(benchmark::State& state) {
    Screen screen(state);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 2; ++i) {
            screen.Fill(1, false, true);
            screen.Draw();
        }
        screen.Fill(0.5f, true, true);
        state.ResumeTiming();
        screen.Draw();
    }
}

void Screens(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1280, 720})->Args({2520, 1080})->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK(SmallGroupDrawnDirectly)->Apply(Screens);
BENCHMARK(SmallGroupFadingAsOne)->Apply(Screens);
BENCHMARK(PopupFadingAsOne)->Apply(Screens);
BENCHMARK(FirstFrameOfAFade)->Apply(Screens);

}  // namespace

BENCHMARK_MAIN();
