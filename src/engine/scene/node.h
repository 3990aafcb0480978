#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Where a node lies in its parent's rectangle.
struct Placement {
    Vec2 AnchorMin{0.5f};  ///< Fractions of the parent's rectangle.
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};  ///< The point of its own rectangle that the node turns and scales about.
    Vec2 Position;     ///< Of the pivot, from the anchors.
    Vec2 SizeDelta;    ///< Size beyond that between the anchors.
    Vec2 Scale{1};
    float Rotation = 0;  ///< Degrees, counter-clockwise.
};

/// A thing in a scene: a named rectangle in a tree, which carries components.
class Node final : public Object {
public:
    /// A new active node under `parent`, or at the top of the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// The first active node with that tag or name in any scene.
    static Ref<Node> FindWithTag(std::string_view tag);
    static Ref<Node> FindWithName(std::string_view name);

    /// Makes a node outside every scene, where it never wakes. Game code uses `Create`.
    explicit Node(std::string name) : m_Name(std::move(name)) {}

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// "Canvas/Shelf/Train".
    std::string Path() const;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActive; }
    void SetActive(bool active);

    // The tree. Later children are drawn above earlier ones.

    /// Empty at the top of a scene.
    Ref<Node> Parent() const { return m_Parent && !m_Parent->m_IsSceneRoot ? m_Parent : nullptr; }
    /// Makes this the last child of `parent`; an empty one means the top of its scene. Without `keepWorld` the node
    /// keeps its local position, rotation and scale instead.
    void SetParent(Ref<Node> parent, bool keepWorld = true);
    /// True for the node itself too.
    bool IsChildOf(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws if there is no such child.
    Node& Child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the tree may change while you walk it.
    std::vector<Ref<Node>> Children() const;
    /// By a path of names: "Door/Handle".
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name among this one and all below it.
    Ref<Node> FindDescendant(std::string_view name);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Visits this node and all below it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void Walk(bool includeInactive, Visitor&& visit) {
        visit(*this);
        for (const auto& child : m_Children) {
            if (includeInactive || child->m_IsActiveSelf) {
                child->Walk(includeInactive, visit);
            }
        }
    }

    // Components.

    /// On an active node the component wakes before this returns.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// The first component that is a `T`, which may be an interface. Don't keep the pointer.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        T* found = FindComponent<T>();
        return found || !m_Parent ? Ref<T>(found) : m_Parent->GetComponentInParent<T>();
    }
    /// On this node and all below it, in tree order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](const Node& node) { node.Collect(found); });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    // The rectangle, in the parent's units.

    const Placement& GetPlacement() const { return m_Placement; }
    void SetPlacement(const Placement& placement);
    Vec2 AnchorMin() const { return m_Placement.AnchorMin; }
    Vec2 AnchorMax() const { return m_Placement.AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Placement.Pivot; }
    void SetPivot(Vec2 pivot) { Change(m_Placement.Pivot, pivot); }
    Vec2 AnchoredPosition() const { return m_Placement.Position; }
    void SetAnchoredPosition(Vec2 position) { Change(m_Placement.Position, position); }
    Vec2 SizeDelta() const { return m_Placement.SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { Change(m_Placement.SizeDelta, sizeDelta); }
    /// The corners' distances from their anchors.
    Vec2 OffsetMin() const { return m_Placement.Position - m_Placement.SizeDelta * m_Placement.Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_Placement.SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const { return Resolved().m_Size; }
    void SetSize(Vec2 size);
    /// The rectangle about the pivot.
    Rect LocalRect() const { return {-Size() * Pivot(), Size() * (1.f - Pivot())}; }

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_Placement.Position; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 LocalScale() const { return m_Placement.Scale; }
    void SetLocalScale(Vec2 scale) { Change(m_Placement.Scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    float LocalRotation() const { return m_Placement.Rotation; }
    void SetLocalRotation(float degrees) { Change(m_Placement.Rotation, degrees); }

    // The same in world space.

    const Affine& LocalToWorld() const { return Resolved().m_LocalToWorld; }
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse() * point; }
    Vec2 Position() const { return LocalToWorld().Origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    /// The upright rectangle around the node's own.
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

private:
    friend class LifeCycle;
    friend class SceneManager;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

    const Node& Resolved() const {
        if (m_IsStale) {
            Resolve();
        }
        return *this;
    }
    void Resolve() const;
    void Invalidate();
    Vec2 AnchorPoint() const;
    Node& Top();
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();

    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsSceneRoot = false;
    bool m_IsDying = false;
    mutable bool m_IsStale = true;  ///< If so, then so is everything below.
    mutable Vec2 m_Size;
    mutable Affine m_LocalToWorld;
    Placement m_Placement;
    std::string m_Name;
    std::string m_Tag;
};

/// Destroys a node with all below it, or a single component, at the end of the frame in which `delay` seconds of game
/// time have passed. Does nothing for an empty reference.
void Destroy(Ref<Object> object, float delay = 0);

/// Destroys it now. The memory lasts until the end of the frame, so code that is running in it comes to no harm.
void DestroyImmediate(Ref<Object> object);

/// Moves the node to the top level and lets it survive scene loads.
void KeepAcrossLoads(Node& node);

}  // namespace engine
