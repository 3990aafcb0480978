#include "zrq/core/widgets/get_screen.h"

#include <algorithm>

namespace zrq {

using namespace engine;

Ref<Camera> GetScreen::FindCamera() {
    const auto& all = Camera::All();
    if (Camera::Main() || all.empty()) {
        return Camera::Main();
    }
    const auto named = std::ranges::find_if(all, [](const auto& camera) { return camera->GetName() == "Main Camera"; });
    return named != all.end() ? *named : all.front();
}

}  // namespace zrq
