/*
 * Keeps the enabled cameras sorted in the run state and works out what each one sees. OnEnable
 * inserts a camera by its rank and OnDisable takes it out, so a change to what the rank is made of
 * needs both. The view is computed afresh on each call from the node's position, the size and the
 * pixels of the target or screen, so nothing has to be updated when the screen changes.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> Enabled;
};

}  // namespace

Ref<Camera> Camera::Main() {
    for (const auto& camera : All()) {
        if (camera->GetNode().Tag() == "MainCamera") {
            return camera;
        }
    }
    // While a scene wakes, its cameras aren't listed yet.
    const auto tagged = Node::FindWithTag("MainCamera");
    // Only the node that FindWithTag gives is tried; if it has no camera, or a disabled one, the
    // result is null.
    const auto waking = tagged ? tagged->GetComponent<Camera>() : nullptr;
    return waking && waking->IsEnabled() ? waking : nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return RunState<Cameras>().Enabled;
}

float Camera::OrthographicSize() const {
    // With a stage of aspect 1.5 on a screen of aspect 1, the size grows by 1.5, which keeps the
    // stage's full width in view. On a wider screen the factor stays 1.
    return m_FitsStage ? m_Size * std::max(1.f, StageSize.x / StageSize.y / Aspect()) : m_Size;
}

void Camera::SetOrthographicSize(float size) {
    m_Size = size;
    m_FitsStage = false;
}

Vec2 Camera::PixelSize() const {
    return m_TargetTexture ? m_TargetTexture->Size() : Engine::Settings().Platform.Device.ScreenSize;
}

Rect Camera::WorldRect() const {
    const Vec2 half = Vec2(Aspect(), 1) * OrthographicSize();
    return {GetNode().Position() - half, GetNode().Position() + half};
}

Affine Camera::WorldToScreen() const {
    const float size = OrthographicSize();
    // The size is half the height, so 720 pixels and a size of 5 give 72 pixels a unit. A size of
    // 0 gives a scale of 0 instead of a division by zero.
    const float scale = size == 0 ? 0 : PixelSize().y / 2 / size;
    return {{scale, 0}, {0, scale}, PixelSize() / 2.f - GetNode().Position() * scale};
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    m_TargetTexture = std::move(texture);
    // Having a target is part of the rank, so a listed camera is taken out and put back at its new
    // place.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void Camera::DrawQuad(const Rect& area, const Sprite& sprite, const Material* material, Color tint) {
    if (m_TargetTexture) {
        const auto own = material ? material->GetTexture(Material::MainTexture) : nullptr;
        m_TargetTexture->Draw({sprite.KeptIn(area), own ? own : sprite.GetTexture(), sprite.Uv(), tint});
    }
}

void Camera::ClearTarget(Color color) {
    if (m_TargetTexture) {
        m_TargetTexture->Clear(color);
    }
}

void Camera::OnEnable() {
    const auto rank = [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras without a target come first.
        return std::pair(camera->m_TargetTexture != nullptr, camera->m_Depth);
    };
    auto& cameras = RunState<Cameras>().Enabled;
    // The upper bound puts a camera after its equals, so among cameras of one rank the one enabled
    // first stays first.
    cameras.insert(std::ranges::upper_bound(cameras, rank(this), {}, rank), this);
}

void Camera::OnDisable() {
    std::erase(RunState<Cameras>().Enabled, this);
}

}  // namespace engine
