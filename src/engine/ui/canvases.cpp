#include <algorithm>
#include <ranges>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/run_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

constexpr int None = -1;

/// A root canvas, with its view as last refreshed.
struct Surface {
    Canvas* Root;
    const Camera* Viewer = nullptr;
    Affine WorldToScreen;
    Affine ScreenToWorld;
};

/// A canvas or canvas group, with what it and those around it come to as last refreshed.
struct Group {
    int Parent;
    const Canvas* OwnCanvas;
    const CanvasGroup* OwnGroup;
    int Cutout = None;  ///< The one around its node.
    float Alpha = 1;
    /// The innermost group around, itself included, that is drawn apart as one picture now.
    int Layer = None;
    float AlphaInLayer = 1;  ///< What is left of `Alpha` once that layer is laid down.
    float LayerAlpha = 1;    ///< Of its own layer, within the one around.
    bool TakesTouches = true;
};

struct Cutout {
    int Parent;
    const RectMask* Owner;
    Graphic* Shape;  ///< Null for a rectangle.
};

/// What a component is to the canvases.
enum Role : unsigned { IsCanvas = 1, IsLayout = 2, IsGroup = 4, IsCutter = 8, IsGraphic = 16 };

/// Worked out once for each type of component: a rebuild looks at every component of the scene, and casting each to
/// every kind would be most of its work.
unsigned RolesOf(const Component& component) {
    static std::unordered_map<std::type_index, unsigned> known;
    const auto [place, isNew] = known.try_emplace(typeid(component));
    if (isNew) {
        const Component* c = &component;
        place->second =
            (dynamic_cast<const Canvas*>(c) ? IsCanvas : 0u) | (dynamic_cast<const LayoutGroup*>(c) ? IsLayout : 0u) |
            (dynamic_cast<const CanvasGroup*>(c) ? IsGroup : 0u) | (dynamic_cast<const RectMask*>(c) ? IsCutter : 0u) |
            (dynamic_cast<const Graphic*>(c) ? IsGraphic : 0u);
    }
    return place->second;
}

unsigned RolesOn(const Node& node) {
    unsigned roles = 0;
    for (const auto& component : node.Components()) {
        roles |= RolesOf(*component);
    }
    return roles;
}

/// What a node inherits from those above it.
struct Context {
    int SurfaceIndex = None;
    int GroupIndex = None;
    int CutoutIndex = None;
    std::tuple<bool, float, SortingLayer, int, int> Rank;  ///< Overlay, camera depth, layer, order, canvas.
};

struct Entry : Context {
    Graphic* Item;
    const Mask* OwnMask;  ///< The one on the same node.
    std::size_t Sequence;
};

/// Everything on the canvases, flattened and sorted back to front. Its pointers hold until the tree changes.
class Display {
public:
    std::vector<Surface> Surfaces;
    std::vector<Group> Groups;
    std::vector<Cutout> Cutouts;
    std::vector<Entry> Entries;
    std::vector<LayoutGroup*> Layouts;  ///< In tree order.

    static Display& Current() {
        auto& display = RunState<Display>();
        if (std::exchange(display.m_TreeVersion, LifeCycle::TreeVersion()) != LifeCycle::TreeVersion()) {
            display.Rebuild();
        }
        return display;
    }

    /// Reads what may change while the tree doesn't.
    const Display& Refreshed() {
        for (Surface& surface : Surfaces) {
            surface.Viewer = surface.Root->WorldCamera().Get();
            surface.WorldToScreen = surface.Root->WorldToScreen();
            surface.ScreenToWorld = surface.WorldToScreen.Inverse();
        }
        for (int index = 0; index < static_cast<int>(Groups.size()); ++index) {
            Group& group = Groups[index];
            const Group outer = group.Parent == None ? Group{} : Groups[group.Parent];
            const float alpha = group.OwnGroup ? Clamp01(group.OwnGroup->Alpha) : 1;
            group.Alpha = outer.Alpha * alpha;
            group.AlphaInLayer = outer.AlphaInLayer * alpha;
            group.Layer = outer.Layer;
            if (group.OwnGroup && group.OwnGroup->FadesAsOne && alpha > 0 && alpha < 1) {
                group.Layer = index;
                group.LayerAlpha = group.AlphaInLayer;
                group.AlphaInLayer = 1;
            } else if (group.OwnCanvas && group.OwnCanvas->OverridesSorting()) {
                // It is drawn in an order of its own, so apart from the layers around.
                group.Layer = None;
                group.AlphaInLayer = group.Alpha;
            }
            group.TakesTouches = outer.TakesTouches &&
                                 (group.OwnGroup ? group.OwnGroup->BlocksTouches : group.OwnCanvas->TakesTouches());
        }
        return *this;
    }

    /// The layer that the group's layer lies in.
    int OuterLayer(int layer) const {
        const int parent = Groups[layer].Parent;
        return parent == None ? None : Groups[parent].Layer;
    }

private:
    template <class T>
    static T* FindRunning(const Node& node) {
        T* found = node.FindComponent<T>();
        return found && found->IsActiveAndEnabled() ? found : nullptr;
    }

    void Rebuild() {
        Surfaces.clear();
        Groups.clear();
        Cutouts.clear();
        Entries.clear();
        Layouts.clear();
        for (const auto& root : SceneManager::Roots()) {
            Visit(*root, {});
        }
        std::ranges::sort(Entries, {}, [](const Entry& entry) { return std::tie(entry.Rank, entry.Sequence); });
    }

    void Visit(const Node& node, Context context) {
        const unsigned roles = RolesOn(node);
        if (roles & IsCanvas) {
            auto* canvas = node.FindComponent<Canvas>();
            if (!canvas->IsActiveAndEnabled()) {
                return;
            }
            Enter(*canvas, context);
        }
        if (auto* layout = roles & IsLayout ? FindRunning<LayoutGroup>(node) : nullptr) {
            Layouts.push_back(layout);
        }
        if (context.SurfaceIndex != None && roles & (IsGroup | IsCutter | IsGraphic)) {
            AddContent(node, context, roles);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (node.Child(i).IsActiveInHierarchy()) {
                Visit(node.Child(i), context);
            }
        }
    }

    void Enter(Canvas& canvas, Context& context) {
        const bool isRoot = context.SurfaceIndex == None;
        if (isRoot) {
            context.SurfaceIndex = Add(Surfaces, {&canvas});
        }
        context.GroupIndex = Add(Groups, {context.GroupIndex, &canvas, nullptr});
        if (isRoot || canvas.OverridesSorting()) {
            const Canvas& root = *Surfaces[context.SurfaceIndex].Root;
            const float depth = root.WorldCamera() ? root.WorldCamera()->Depth() : 0;
            context.Rank = {root.Mode() == RenderMode::Overlay, depth, canvas.Layer(), canvas.Order(),
                            context.GroupIndex};
            context.CutoutIndex = None;
        }
    }

    void AddContent(const Node& node, Context& context, unsigned roles) {
        if (const auto* group = roles & IsGroup ? FindRunning<CanvasGroup>(node) : nullptr) {
            context.GroupIndex = Add(Groups, {context.GroupIndex, nullptr, group, context.CutoutIndex});
        }
        const auto* cutter = roles & IsCutter ? FindRunning<RectMask>(node) : nullptr;
        const auto* mask = dynamic_cast<const Mask*>(cutter);
        for (const auto& component : node.Components()) {
            auto* graphic = RolesOf(*component) & IsGraphic ? static_cast<Graphic*>(component.get()) : nullptr;
            if (graphic && graphic->IsActiveAndEnabled()) {
                Entries.push_back({context, graphic, mask, Entries.size()});
            }
        }
        if (cutter) {
            Graphic* shape = mask ? FindRunning<Graphic>(node) : nullptr;
            context.CutoutIndex = Add(Cutouts, {context.CutoutIndex, cutter, shape});
        }
    }

    template <class T>
    static int Add(std::vector<T>& list, T item) {
        list.push_back(item);
        return static_cast<int>(list.size()) - 1;
    }

    unsigned m_TreeVersion = 0;
};

/// Leaves and enters masks to get from inside one to inside another. A mask is always listed after those around it.
void SwitchCutout(DrawList& list, const std::vector<Cutout>& cutouts, int from, int to) {
    if (from > to) {
        if (cutouts[from].Shape) {
            list.PopMask();
        }
        list.PopClip();
        SwitchCutout(list, cutouts, cutouts[from].Parent, to);
    } else if (from < to) {
        SwitchCutout(list, cutouts, from, cutouts[to].Parent);
        list.PushClip(cutouts[to].Owner->GetNode().WorldBounds());
        if (cutouts[to].Shape) {
            list.BeginMask();
            cutouts[to].Shape->Draw(list, Color::White());
            list.EndMask();
        }
    }
}

/// The lists that shapes go to: the frame's, and within it one for each layer that is open, outermost first.
class Layering {
public:
    void Begin(DrawList& list, const Display& display) {
        m_Display = &display;
        m_Open.assign(1, {&list, None, None});
    }

    /// The list to draw into with this cutout, in this layer.
    DrawList& Enter(int layer, int cutout) {
        while (!Encloses(m_Open.back().Layer, layer)) {
            Leave();
        }
        OpenUpTo(layer);
        Level& top = m_Open.back();
        SwitchCutout(*top.List, m_Display->Cutouts, std::exchange(top.Cutout, cutout), cutout);
        return *top.List;
    }

    /// The frame's list, with every layer laid down.
    DrawList& LeaveAll() {
        while (m_Open.size() > 1) {
            Leave();
        }
        return Enter(None, None);
    }

private:
    struct Level {
        DrawList* List;
        int Layer;
        int Cutout;  ///< The one that the list is in now.
    };

    bool Encloses(int outer, int layer) const {
        while (layer != None && layer != outer) {
            layer = m_Display->OuterLayer(layer);
        }
        return layer == outer;
    }

    /// Opens the layer and those around it that aren't yet.
    void OpenUpTo(int layer) {
        if (layer == m_Open.back().Layer) {
            return;
        }
        OpenUpTo(m_Display->OuterLayer(layer));
        const int cutout = m_Display->Groups[layer].Cutout;
        DrawList& outer = Enter(m_Open.back().Layer, cutout);
        m_Open.push_back({&outer.BeginLayer(), layer, cutout});
    }

    void Leave() {
        const Level top = m_Open.back();
        const Group& group = m_Display->Groups[top.Layer];
        SwitchCutout(*top.List, m_Display->Cutouts, top.Cutout, group.Cutout);
        m_Open.pop_back();
        m_Open.back().List->EndLayer(group.LayerAlpha);
    }

    const Display* m_Display = nullptr;
    std::vector<Level> m_Open;
};

bool Covers(const Graphic& graphic, Vec2 worldPoint) {
    const Affine& toWorld = graphic.GetNode().LocalToWorld();
    const Rect area = graphic.HitRect();
    return !area.IsEmpty() && toWorld.IsInvertible() && area.Contains(toWorld.Inverse() * worldPoint);
}

bool IsCutAway(const std::vector<Cutout>& cutouts, int index, Vec2 worldPoint) {
    return index != None && (!cutouts[index].Owner->GetNode().WorldBounds().Contains(worldPoint) ||
                             IsCutAway(cutouts, cutouts[index].Parent, worldPoint));
}

}  // namespace

void Canvases::ForceUpdate() {
    const Display& display = Display::Current();
    for (const Surface& surface : display.Surfaces) {
        surface.Root->Fit();
    }
    // Sizes that fit their content travel up the tree, then the room that is handed out travels down.
    for (LayoutGroup* layout : std::views::reverse(display.Layouts)) {
        if (layout->FitContent) {
            layout->Refresh();
        }
    }
    for (LayoutGroup* layout : display.Layouts) {
        layout->Refresh();
    }
}

void Canvases::Draw(DrawList& list, const Camera* camera) {
    const Display& display = Display::Current().Refreshed();
    auto& layering = RunState<Layering>();
    layering.Begin(list, display);
    int surface = None;
    for (const Entry& entry : display.Entries) {
        const Group& group = display.Groups[entry.GroupIndex];
        Color color = entry.Item->GetColor() * entry.Item->Tint();
        const bool isShown = color.A * group.Alpha > 0 && (!entry.OwnMask || entry.OwnMask->ShowGraphic);
        if (!isShown || display.Surfaces[entry.SurfaceIndex].Viewer != camera) {
            continue;
        }
        if (std::exchange(surface, entry.SurfaceIndex) != entry.SurfaceIndex) {
            // The layers of one surface are never open in another's.
            layering.LeaveAll().SetView(display.Surfaces[surface].WorldToScreen);
        }
        DrawList& target = layering.Enter(group.Layer, entry.CutoutIndex);
        color.A *= group.AlphaInLayer;
        Guarded(entry.Item, [&] { entry.Item->Draw(target, color); });
    }
    layering.LeaveAll();
}

Ref<Node> Canvases::HitTest(Vec2 screenPoint, const Node* held) {
    const Display& display = Display::Current().Refreshed();
    for (const Entry& entry : std::views::reverse(display.Entries)) {
        if (!entry.Item->TakesTouches() || !display.Groups[entry.GroupIndex].TakesTouches) {
            continue;
        }
        Node& node = entry.Item->GetNode();
        const Vec2 point = display.Surfaces[entry.SurfaceIndex].ScreenToWorld * screenPoint;
        if (&node == held || (Covers(*entry.Item, point) && !IsCutAway(display.Cutouts, entry.CutoutIndex, point))) {
            return node;
        }
    }
    return {};
}

}  // namespace engine
