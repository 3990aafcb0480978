/*
 * Opens and closes a cloud that holds a picture of a given object. The static calls reach the
 * scene's cloud through one `Cloud` record kept for the run, which `OnEnable` fills and
 * `OnDisable` marks inactive. `Show` swaps in a fresh copy and grows the cloud from whatever scale
 * it has; `Hide` shrinks it and destroys the copy once it has closed.
 */
#include "game/core/hints/obloko_controller.h"

#include <algorithm>

#include "engine/system/run_state.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/hints/picture_copy.h"

namespace game {
namespace {

constexpr float OpenScale = 75;
constexpr float CopyScale = 0.75f;
constexpr float OpenSeconds = 0.25f;

struct Cloud {
    Ref<Node> s_Transform;
    Ref<Node> s_SpawnPoint;
    Ref<Node> s_ObjectClone;
    bool isActive = false;
    Tween s_Tween;
    bool isOpen = false;
};

// One image with some alpha, on the node or below it, is enough. A node without images counts as
// invisible and gets no cloud.
bool IsVisible(Node& node) {
    return std::ranges::any_of(node.GetComponentsInChildren<Image>(),
                               [](const auto& image) { return image->Alpha() > 0; });
}

}  // namespace

void OblokoController::OnEnable() {
    auto& cloud = RunState<Cloud>();
    cloud.isActive = true;
    // Not left to `Start`, since a stage that starts earlier may set its first hint.
    cloud.s_Transform = GetNode();
    cloud.s_SpawnPoint = GetNode().Child(0);
}

void OblokoController::OnDisable() {
    RunState<Cloud>().isActive = false;
}

void OblokoController::Start() {
    GetNode().SetLocalScale(0);
}

void OblokoController::Show(Ref<Node> obj, std::optional<Vec2> targetScale) {
    auto& cloud = RunState<Cloud>();
    if (!obj || obj->GetName().find("mop_") != std::string::npos || !cloud.isActive || !IsVisible(*obj)) {
        return;
    }
    // A closing tween left running would keep pulling the scale to 0 against the opening one.
    cloud.s_Tween.Cancel();
    DestroyImmediate(cloud.s_ObjectClone);

    const auto copy = cloud.s_ObjectClone = PictureCopier().Copy(*obj, cloud.s_SpawnPoint);
    if (const auto mark = copy->FindDescendant("Tutorial")) {
        mark->SetActive(false);
    }
    // A given `targetScale` replaces the object's own scale, and either is reduced: a scale of 2
    // becomes 1.5.
    copy->SetLocalScale(targetScale.value_or(obj->LocalScale()) * CopyScale);
    copy->SetLocalPosition({});
    cloud.s_Tween = Tween::Scale(cloud.s_Transform, OpenScale, OpenSeconds);
    cloud.isOpen = true;
}

void OblokoController::Hide() {
    auto& cloud = RunState<Cloud>();
    // Every drag event comes here, and starting afresh each time would keep the cloud from ever closing.
    if (!cloud.isActive || !std::exchange(cloud.isOpen, false)) {
        return;
    }
    cloud.s_Tween.Cancel();
    // The callback holds this very copy and doesn't read the record, where a later `Show` may have
    // put a new one.
    cloud.s_Tween =
        Tween::Scale(cloud.s_Transform, 0, OpenSeconds).OnComplete([copy = cloud.s_ObjectClone] { Destroy(copy); });
}

}  // namespace game
