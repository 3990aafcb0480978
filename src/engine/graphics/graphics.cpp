/*
 * Collects what the screen shows into one draw list and hands it to the platform's renderer, for
 * the screen or for a bitmap. Render and Capture both go through BuildDrawList, which refills the
 * list kept in the run state, so its reference shows new contents after the next call. RunCameras
 * is apart from this: it builds no list and only calls Render on the active cameras.
 */
#include "engine/graphics/graphics.h"

#include <fstream>

#include "engine/engine.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/run_state.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"

namespace engine {
namespace {

// Pictures stands before List because List is given its address: the atlas is built first and
// destroyed last.
struct GraphicsState {
    Atlas Pictures;
    DrawList List{&Pictures};
    Ref<Node> SceneInAtlas;
    std::vector<Ref<Camera>> Cameras;  ///< A copy to walk, since a listener may switch cameras.
};

// The first camera alone decides. If it renders into a texture the screen is cleared to black,
// even when a later camera draws to the screen.
Color BackgroundColor() {
    const auto& cameras = Camera::All();
    return cameras.empty() || cameras.front()->TargetTexture() ? Color::Black() : cameras.front()->Background();
}

}  // namespace

const DrawList& Graphics::BuildDrawList() {
    auto& state = RunState<GraphicsState>();
    // A new scene starts on empty pages, so that the old one's pictures are gone before its own are read.
    if (const Ref<Node> scene = &SceneManager::ActiveRoot(); scene != std::exchange(state.SceneInAtlas, scene)) {
        // The exchange in the condition has already stored the new root, so roots A, A, B clear
        // the pages at the first A and at B.
        state.Pictures.Clear();
    }
    state.Pictures.BeginFrame(Time::Frame());

    DrawList& list = state.List;
    list.Begin(Engine::Settings().Platform.Device.ScreenSize, BackgroundColor());
    for (const auto& camera : Camera::All()) {
        if (!camera->TargetTexture()) {
            Canvases::Draw(list, camera.Get());
        }
    }
    Canvases::Draw(list, nullptr);
    Gui::Draw(list);
    return list;
}

void Graphics::Render() {
    if (const auto& renderer = Engine::Settings().Platform.Graphics) {
        renderer->Draw(BuildDrawList());
    }
}

Bitmap Graphics::Capture(int scale) {
    const auto& renderer = Engine::Settings().Platform.Graphics;
    if (!renderer) {
        throw std::runtime_error("This platform can't draw.");
    }
    // A scale below 1 counts as 1, so 0 and -3 both give the plain size.
    return renderer->Capture(BuildDrawList(), std::max(scale, 1));
}

void Graphics::CaptureScreenshot(const std::filesystem::path& file, int scale) {
    const std::string bytes = Capture(scale).EncodePng();
    const auto path = Engine::Settings().DataFolder / file;
    // The flush comes before the test because a short file may sit in the stream's buffer, and a
    // full disk would otherwise show only in the destructor, where nobody sees it.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("Can't write " + path.string());
    }
}

void Graphics::RunCameras() {
    auto& cameras = RunState<GraphicsState>().Cameras;
    cameras = Camera::All();
    for (const auto& camera : cameras) {
        // A listener of an earlier camera may have destroyed or disabled this one since the list
        // was copied.
        if (camera && camera->IsActiveAndEnabled()) {
            camera->Render();
        }
    }
}

}  // namespace engine
