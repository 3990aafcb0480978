#include <algorithm>
#include <ranges>
#include <tuple>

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
    float Alpha = 1;
    bool TakesTouches = true;
};

struct Cutout {
    int Parent;
    const RectMask* Owner;
    Graphic* Shape;  ///< Null for a rectangle.
};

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
        for (Group& group : Groups) {
            const Group outer = group.Parent == None ? Group{} : Groups[group.Parent];
            group.Alpha = outer.Alpha * (group.OwnGroup ? Clamp01(group.OwnGroup->Alpha) : 1);
            group.TakesTouches = outer.TakesTouches &&
                                 (group.OwnGroup ? group.OwnGroup->BlocksTouches : group.OwnCanvas->TakesTouches());
        }
        return *this;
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
        if (auto* canvas = node.FindComponent<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) {
                return;
            }
            Enter(*canvas, context);
        }
        if (auto* layout = FindRunning<LayoutGroup>(node)) {
            Layouts.push_back(layout);
        }
        if (context.SurfaceIndex != None) {
            AddContent(node, context);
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

    void AddContent(const Node& node, Context& context) {
        if (const auto* group = FindRunning<CanvasGroup>(node)) {
            context.GroupIndex = Add(Groups, {context.GroupIndex, nullptr, group});
        }
        const auto* cutter = FindRunning<RectMask>(node);
        const auto* mask = dynamic_cast<const Mask*>(cutter);
        for (const auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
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
    int surface = None;
    int cutout = None;
    for (const Entry& entry : display.Entries) {
        Color color = entry.Item->GetColor() * entry.Item->Tint();
        color.A *= display.Groups[entry.GroupIndex].Alpha;
        const bool isShown = color.A > 0 && (!entry.OwnMask || entry.OwnMask->ShowGraphic);
        if (!isShown || display.Surfaces[entry.SurfaceIndex].Viewer != camera) {
            continue;
        }
        if (std::exchange(surface, entry.SurfaceIndex) != entry.SurfaceIndex) {
            list.SetView(display.Surfaces[surface].WorldToScreen);
        }
        SwitchCutout(list, display.Cutouts, std::exchange(cutout, entry.CutoutIndex), entry.CutoutIndex);
        Guarded(entry.Item, [&] { entry.Item->Draw(list, color); });
    }
    SwitchCutout(list, display.Cutouts, cutout, None);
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
