#include "zrq/core/widgets/get_screen.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"

namespace zrq {

using namespace engine;

Ref<Camera> GetScreen::FindCamera() {
    if (const auto main = Camera::Main()) {
        return main;
    }
    // From the tree, so that it also works while the scene wakes.
    auto all = FindObjectsOfType<Camera>();
    std::erase_if(all, [](const auto& camera) { return !camera->IsEnabled(); });
    const auto named = std::ranges::find_if(all, [](const auto& camera) { return camera->GetName() == "Main Camera"; });
    return named != all.end() ? *named : all.empty() ? nullptr : all.front();
}

}  // namespace zrq
