/*
 * Copies a subtree in two passes, then puts it into the live tree. The first pass builds the nodes
 * and components and records which copy belongs to which original; the second copies the fields,
 * using that record to re-point references. Hooks run only at the final insertion.
 */
#include "engine/scene/instantiate.h"

#include "engine/assets/registry.h"
#include "engine/engine.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_manager.h"

namespace engine {

Ref<Node> Copier::Copy(const Node& original, Ref<Node> parent) {
    m_Twins.clear();
    m_Components.clear();
    auto copy = CopyTree(original);
    // Fields wait until the whole tree exists, so a reference to a node further on already finds
    // its twin.
    for (const auto& [from, to] : m_Components) {
        for (const Field& field : Engine::Types().Of(typeid(*from)).Fields) {
            field.Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), *this);
        }
    }
    copy->SetName(original.GetName() + "(Clone)");
    const Ref<Node> made = copy.get();
    // Inserting comes last because it may call `Awake`, which must see the fields filled in.
    LifeCycle::Insert(std::move(copy), parent ? *parent : SceneManager::ActiveRoot());
    return made;
}

Object* Copier::Twin(Object* original) const {
    const auto found = m_Twins.find(original);
    // A component that was left out has an entry holding an empty reference, so it yields null and
    // not the original.
    return found == m_Twins.end() ? original : found->second.Get();
}

std::unique_ptr<Node> Copier::CopyTree(const Node& original) {
    auto node = std::make_unique<Node>(original.GetName());
    node->SetTag(original.Tag());
    node->SetActive(original.IsActiveSelf());
    node->SetPlacement(original.GetPlacement());
    m_Twins[&original] = node.get();

    for (const auto& component : original.Components()) {
        // Makes the entry even when the filter then refuses the component; `Twin` depends on that.
        auto& twin = m_Twins[component.get()];
        if (!m_Keep || m_Keep(*component)) {
            const Component& from = *component;
            auto copy = Engine::Types().Of(typeid(from)).MakeComponent();
            copy->SetEnabled(from.IsEnabled());
            twin = copy.get();
            m_Components.emplace_back(&from, copy.get());
            node->Attach(std::move(copy));
        }
    }
    for (int i = 0; i < original.ChildCount(); ++i) {
        // This node has no parent yet, so inserting children here wakes nothing.
        LifeCycle::Insert(CopyTree(original.Child(i)), *node);
    }
    return node;
}

Ref<Node> Instantiate(const Node& original, Ref<Node> parent) {
    return Copier().Copy(original, parent);
}

Ref<Node> Instantiate(const std::shared_ptr<Template>& original, Ref<Node> parent) {
    if (!original) {
        throw EmptyReference(typeid(Template));
    }
    return Instantiate(original->Root(), parent);
}

}  // namespace engine
