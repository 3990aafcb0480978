/*
 * Keeps the tree of nodes and works out each node's size and world matrix from its placement and
 * its parent. A parent owns its children, while a child holds a plain pointer back; `Adopt` and
 * `Detach` change both sides together. The setters only write the placement and mark the subtree
 * stale, and the next read makes `Resolve` compute the results, ancestors first. Changes to the
 * tree or the active flags are passed to `LifeCycle`.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

template <class Matches>
Ref<Node> FindActive(Matches matches) {
    // The walk goes on after a match, so the test for an empty `found` is what keeps the first
    // one.
    Ref<Node> found;
    SceneManager::WalkActive([&](Node& node) {
        if (!found && matches(node)) {
            found = node;
        }
    });
    return found;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    auto node = std::make_unique<Node>(std::move(name));
    // Taken before the move, which leaves `node` null.
    const Ref<Node> created = node.get();
    LifeCycle::Insert(std::move(node), parent ? *parent : SceneManager::ActiveRoot());
    return created;
}

Ref<Node> Node::FindWithTag(std::string_view tag) {
    return FindActive([&](const Node& node) { return node.m_Tag == tag; });
}

Ref<Node> Node::FindWithName(std::string_view name) {
    return FindActive([&](const Node& node) { return node.m_Name == name; });
}

std::string Node::Path() const {
    // `Parent()` is empty just below a scene root, so the root's own name stays out of the path.
    return Parent() ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    m_IsActiveSelf = active;
    LifeCycle::Refresh(*this);
}

void Node::SetParent(Ref<Node> parent, bool keepWorld) {
    Node& target = parent ? *parent : Top();
    if (&target == m_Parent || !m_Parent || m_IsDying) {
        return;
    }
    // Without this check the node would end up owning itself through its own subtree, cut off from
    // the scene.
    if (target.IsChildOf(*this)) {
        throw std::invalid_argument("'" + Path() + "' can't become its own descendant.");
    }
    // All of this is read while the old parent is still linked, since the world values depend on
    // it.
    const Vec2 localPosition = LocalPosition();
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();
    const float rotation = Rotation();
    const bool canKeepWorld = m_Parent->LocalToWorld().IsInvertible() && target.LocalToWorld().IsInvertible();

    target.Adopt(Detach());
    if (keepWorld && canKeepWorld) {
        // A node of world scale 6 that moves under a target of world scale 2 gets local scale 3. A
        // target that can't be inverted may have a scale of zero, hence the other branch.
        SetLocalScale(scale / target.WorldScale());
        SetRotation(rotation);
        SetSize(size);
        SetPosition(position);
    } else if (keepWorld) {
        // `SetPosition` does nothing if the new parent can't be inverted; then this local position
        // is what remains.
        SetLocalPosition(localPosition);
        SetPosition(position);
    }
    LifeCycle::Refresh(*this);
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) {
        children.emplace_back(child.get());
    }
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_Children) {
        // For "Door/Handle" this compares "Door" and hands "Handle" on to that child. Without a
        // slash, `substr` takes the whole path.
        if (child->m_Name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) {
    if (m_Name == name && !m_IsSceneRoot) {
        return this;
    }
    for (const auto& child : m_Children) {
        if (const auto found = child->FindDescendant(name)) {
            return found;
        }
    }
    return {};
}

int Node::SiblingIndex() const {
    if (!m_Parent) {
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) {
        return;
    }
    const auto first = m_Parent->m_Children.begin();
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from < to) {
        // With children A B C D, moving A to index 2 rotates the first three and gives B C A D.
        // The branch below does the reverse: D moved to index 1 gives A D B C.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (to < from) {
        std::rotate(first + to, first + from, first + from + 1);
    } else {
        return;
    }
    LifeCycle::TreeChanged();
}

void Node::SetAsLastSibling() {
    // One past the end; `SetSiblingIndex` clamps it to the last place.
    SetSiblingIndex(m_Parent ? m_Parent->ChildCount() : 0);
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    Component& added = *m_Components.emplace_back(std::move(component));
    if (m_IsActive) {
        LifeCycle::Refresh(added);
    }
}

void Node::SetPlacement(const Placement& placement) {
    m_Placement = placement;
    Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_Placement.AnchorMin, min);
    Change(m_Placement.AnchorMax, max);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Solves `OffsetMin` for the position. Offsets 10 and 110 with pivot 0.5 give size delta 100
    // and position 60, and 60 - 50 is 10 again.
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void Node::SetSize(Vec2 size) {
    // Anchors 0 and 1 in a parent 200 wide already span 200, so a size of 150 needs a delta of
    // -50.
    SetSizeDelta(size - (m_Parent ? m_Parent->Size() * (AnchorMax() - AnchorMin()) : Vec2()));
}

void Node::SetPosition(Vec2 position) {
    if (!m_Parent) {
        SetLocalPosition(position);
    } else if (m_Parent->LocalToWorld().IsInvertible()) {
        SetLocalPosition(m_Parent->WorldToLocal(position));
    }
}

float Node::Rotation() const {
    return LocalRotation() + (m_Parent ? m_Parent->Rotation() : 0);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - (m_Parent ? m_Parent->Rotation() : 0));
}

Vec2 Node::WorldScale() const {
    return m_Parent ? LocalScale() * m_Parent->WorldScale() : LocalScale();
}

void Node::Resolve() const {
    m_Size = m_Placement.SizeDelta;
    m_LocalToWorld = Affine::From(LocalPosition(), m_Placement.Rotation, m_Placement.Scale);
    if (m_Parent) {
        // Asking the parent for its size resolves it first, so a fresh node never hangs under a
        // stale one. `Invalidate` relies on that.
        m_Size += m_Parent->Size() * (AnchorMax() - AnchorMin());
        m_LocalToWorld = m_Parent->LocalToWorld() * m_LocalToWorld;
    }
    m_IsStale = false;
}

void Node::Invalidate() {
    // Stops at a node that is already stale, because everything below it is stale too.
    if (!std::exchange(m_IsStale, true)) {
        for (const auto& child : m_Children) {
            child->Invalidate();
        }
    }
}

Vec2 Node::AnchorPoint() const {
    if (!m_Parent) {
        return {};
    }
    // With a parent 200 wide and pivot 0.5, both anchors at 1 give 200 * (1 - 0.5) = 100, the
    // right edge as seen from the parent's pivot.
    return m_Parent->Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot() - m_Parent->Pivot());
}

Node& Node::Top() {
    return m_Parent ? m_Parent->Top() : *this;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->m_Parent = this;
    child->Invalidate();
    m_Children.push_back(std::move(child));
    LifeCycle::TreeChanged();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    // Ownership moves out before the erase, which would otherwise destroy the node. The caller
    // must keep the result.
    auto self = std::move(*place);
    m_Parent->m_Children.erase(place);
    m_Parent = nullptr;
    Invalidate();
    LifeCycle::TreeChanged();
    return self;
}

}  // namespace engine
