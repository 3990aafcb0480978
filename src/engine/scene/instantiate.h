#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/assets/template.h"
#include "engine/scene/node.h"

namespace engine {

/// Copies a subtree with the described fields of its components. References into the subtree are re-pointed to the
/// copy.
class Copier {
public:
    using Filter = std::function<bool(const Component&)>;

    /// Components that `keep` refuses are left out, and references to them come out empty.
    explicit Copier(Filter keep = {}) : m_Keep(std::move(keep)) {}

    /// Makes "<name>(Clone)" the last child of `parent`, or a top-level node of the active scene, with the original's
    /// local placement. If it is active there, it has woken when this returns.
    Ref<Node> Copy(const Node& original, Ref<Node> parent = {});

    /// What `original` became in the copy; itself if it lies outside the subtree.
    template <class T>
    Ref<T> Twin(const Ref<T>& original) const {
        return static_cast<T*>(Twin(Object::Find(original.GetHandle())));
    }
    Object* Twin(Object* original) const;

private:
    std::unique_ptr<Node> CopyTree(const Node& original);

    Filter m_Keep;
    std::unordered_map<const Object*, Ref<Object>> m_Twins;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

/// A whole copy of a live node or a template; see `Copier::Copy`.
Ref<Node> Instantiate(const Node& original, Ref<Node> parent = {});
/// Throws `EmptyReference` for a null template.
Ref<Node> Instantiate(const std::shared_ptr<Template>& original, Ref<Node> parent = {});

}  // namespace engine
