/*
 * Places root canvases so that they fill the screen or the camera's view, and gives the transforms
 * from their world to screen pixels. Setters that affect the fit store their value first and then
 * call `Fit`, which leaves a canvas inside another alone. Mode, camera, layer and order also
 * decide what is drawn on top, so their setters report a changed tree to have the sorted display
 * rebuilt.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/life_cycle.h"
#include "engine/system/screen.h"

namespace engine {
namespace {

Vec2 ScreenSize() {
    return glm::max(Screen::Size(), Vec2(1));
}

/// The pixels to a unit at which an area of this size just fits the screen.
float FittingScale(Vec2 size) {
    const Vec2 room = ScreenSize() / glm::max(size, Vec2(1));
    // The tighter axis decides: 800 by 600 on a screen of 1600 by 900 gives ratios of 2 and 1.5,
    // so 1.5.
    return std::min(room.x, room.y);
}

Canvas* OutermostCanvas(const Node& node) {
    // Asks the parents first, so the highest canvas wins over nearer ones.
    Canvas* above = node.Parent() ? OutermostCanvas(*node.Parent()) : nullptr;
    return above ? above : node.FindComponent<Canvas>();
}

Affine ViewThrough(const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreen()
                  : Affine::From(ScreenSize() / 2.f, 0, Vec2(FittingScale(StageSize) * LayoutUnitsPerWorldUnit));
}

}  // namespace

void Canvas::SetMode(RenderMode mode) {
    m_Mode = mode;
    LifeCycle::TreeChanged();
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const {
    return m_Mode == RenderMode::Overlay ? nullptr : m_Camera ? m_Camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    m_Camera = camera;
    LifeCycle::TreeChanged();
    Fit();
}

void Canvas::SetLayer(SortingLayer layer) {
    m_Layer = layer;
    LifeCycle::TreeChanged();
}

void Canvas::SetOrder(int order) {
    m_Order = order;
    LifeCycle::TreeChanged();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    m_OverrideSorting = overrideSorting;
    LifeCycle::TreeChanged();
}

Canvas& Canvas::Root() {
    return *OutermostCanvas(GetNode());
}

float Canvas::ScaleFactor() {
    // Pixels to a world unit times world units to a layout unit; for an overlay the first factor
    // is 1.
    return WorldToScreen().X.x * Root().GetNode().WorldScale().x;
}

Affine Canvas::WorldToScreen() {
    const Canvas& root = Root();
    return root.m_Mode == RenderMode::Overlay ? Affine() : ViewThrough(root.WorldCamera());
}

void Canvas::Awake() {
    // The scene's own camera isn't enabled yet, so it can't be the main one.
    const Ref<Node> tagged = WorldCamera() ? nullptr : Node::FindWithTag("MainCamera");
    FitTo(tagged ? tagged->GetComponent<Camera>() : WorldCamera());
}

void Canvas::Fit() {
    FitTo(WorldCamera());
}

void Canvas::FitTo(const Ref<Camera>& camera) {
    if (&Root() != this) {
        return;
    }
    Node& node = GetNode();
    Rect view{{}, ScreenSize()};
    float scale = 1;
    if (m_Mode == RenderMode::Camera) {
        // What the camera sees, in world units: 19.2 by 10.8 becomes a node of 1920 by 1080 at a
        // scale of 0.01.
        view = ViewThrough(camera).Inverse().Bounds(view);
        scale = 1 / LayoutUnitsPerWorldUnit;
    } else if (const auto* scaler = node.FindComponent<CanvasScaler>()) {
        scale = FittingScale(scaler->ReferenceResolution());
    }
    const Ref<Node> parent = node.Parent();
    node.SetPivot(Vec2(0.5f));
    // Dividing by the parent's world scale cancels it out, which can't be done for a parent
    // squashed to nothing.
    node.SetLocalScale(parent && parent->LocalToWorld().IsInvertible() ? scale / parent->WorldScale() : Vec2(scale));
    node.SetSize(view.Size() / scale);
    node.SetPosition(view.Center());
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    m_ReferenceResolution = resolution;
    const auto canvas = GetComponent<Canvas>();
    if (canvas && canvas->Mode() == RenderMode::Overlay) {
        canvas->Fit();
    }
}

void SafeArea::Update() {
    const Rect area = Screen::SafeArea();
    // Anchors are fractions of the parent: a safe top edge at 1900 of 2000 pixels becomes 0.95.
    GetNode().SetAnchors(area.Min / ScreenSize(), area.Max / ScreenSize());
}

Affine Canvases::WorldToScreen(const Node& node) {
    Canvas* canvas = OutermostCanvas(node);
    return canvas ? canvas->WorldToScreen() : ViewThrough(Camera::Main());
}

}  // namespace engine
