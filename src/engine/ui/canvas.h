#pragma once

#include "engine/scene/node.h"

namespace engine {

class Camera;
class DrawList;

enum class RenderMode {
    Camera,   ///< In front of a camera, 100 layout units to a world unit, as large as what the camera sees.
    Overlay,  ///< Above all cameras. Its world is the screen, in pixels.
};
BOOST_DESCRIBE_ENUM(RenderMode, Camera, Overlay)

/// From back to front.
enum class SortingLayer { Background, Default, UI };
BOOST_DESCRIBE_ENUM(SortingLayer, Background, Default, UI)

/// Draws the graphics on and below its node, in tree order. A root canvas fits its node to the screen. One inside
/// another only matters if it overrides the sorting, which also frees it from the masks above it.
class Canvas : public Component {
public:
    RenderMode Mode() const { return m_Mode; }
    void SetMode(RenderMode mode);
    /// The camera that was set, else the main one. Without any, the canvas shows the stage whole.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);

    SortingLayer Layer() const { return m_Layer; }
    void SetLayer(SortingLayer layer);
    int Order() const { return m_Order; }
    void SetOrder(int order);
    bool OverridesSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrideSorting);

    /// Whether touches can hit anything on it.
    bool TakesTouches() const { return m_Touch; }
    void SetTakesTouches(bool takesTouches) { m_Touch = takesTouches; }

    /// The outermost canvas around this one, or itself.
    Canvas& Root();
    /// Screen pixels to one layout unit.
    float ScaleFactor();
    /// From its world to screen pixels.
    Affine WorldToScreen();
    /// Places a root canvas's node for the screen and camera as they are now.
    void Fit();

    void Awake() override;

private:
    void FitTo(const Ref<Camera>& camera);

    RenderMode m_Mode = RenderMode::Camera;
    Ref<Camera> m_Camera;
    SortingLayer m_Layer = SortingLayer::Default;
    int m_Order = 0;
    bool m_OverrideSorting = false;
    bool m_Touch = true;

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (), (), (m_Mode, m_Camera, m_Layer, m_Order, m_OverrideSorting, m_Touch))
};

/// Scales an overlay canvas so that the reference resolution just fits the screen, and expands it on the other axis.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    void Awake() override { SetReferenceResolution(m_ReferenceResolution); }

private:
    Vec2 m_ReferenceResolution = StageSize;

    BOOST_DESCRIBE_CLASS(CanvasScaler, (Component), (), (), (m_ReferenceResolution))
};

/// Fades or switches off everything on and below its node.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< If not, the controls ignore touches, but still catch them.
    bool BlocksTouches = true;  ///< If not, touches pass through.
    /// While partly clear, it is drawn whole first and then faded as one picture, so that what lies behind its parts
    /// doesn't show through where they overlap. That costs a picture as large as the screen, and a few draw calls.
    bool FadesAsOne = false;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (Alpha, Interactable, BlocksTouches, FadesAsOne), (), ())
};

/// Keeps its node, which must lie in a parent as large as the screen, clear of notches and rounded corners.
class SafeArea : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;

    BOOST_DESCRIBE_CLASS(SafeArea, (Component), (), (), ())
};

/// All canvases together.
class Canvases {
public:
    /// Fits the root canvases and runs the layouts now, as the engine does after every `LateUpdate`.
    static void ForceUpdate();

    /// Adds this camera's canvases; for null, those without a camera. It sets the list's view.
    static void Draw(DrawList& list, const Camera* camera);
    /// The node of the topmost graphic that takes touches at this screen point. That of `held` counts as lying there.
    static Ref<Node> HitTest(Vec2 screenPoint, const Node* held = nullptr);

    /// From the world that the node is in to screen pixels from the bottom left.
    static Affine WorldToScreen(const Node& node);
    static Vec2 ScreenToWorld(const Node& node, Vec2 screenPoint) {
        return WorldToScreen(node).Inverse() * screenPoint;
    }
    /// The point in the node's space, from its pivot.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
        return node.WorldToLocal(ScreenToWorld(node, screenPoint));
    }
    /// The upright rectangle around the node on the screen.
    static Rect ScreenRect(const Node& node) {
        return (WorldToScreen(node) * node.LocalToWorld()).Bounds(node.LocalRect());
    }
};

}  // namespace engine
