/*
 * Turns call descriptions from scene data into method calls on a node's components. Loading
 * settles the target, name and argument and rejects a name that no component of the target has.
 * Running the call goes through `CallMethod`, which looks up each component's class in the
 * registry and uses the `Method` entry found there.
 */
#include "engine/assets/method_call.h"

#include <algorithm>

#include "engine/assets/registry.h"
#include "engine/engine.h"

namespace engine {
namespace {

// `typeid` on the reference gives the run-time class, so methods of derived components are found;
// an unregistered class has none.
const Method* FindMethod(const Component& component, std::string_view name) {
    const TypeInfo* type = Engine::Types().Find(typeid(component));
    return type ? type->FindMethod(name) : nullptr;
}

}  // namespace

void MethodCall::operator()(const Data& value) const {
    if (Target) {
        CallMethod(*Target, Name, Argument.IsNull() ? value : Argument);
    }
}

void Codec<MethodCall>::Load(MethodCall& value, const Data& data, Node* owner) {
    value = {owner, (data.IsScalar() ? data : data.At("call")).AsText()};
    for (const Data& entry : data.Items) {
        if (entry.Key == "target") {
            value.Target = Read<Ref<Node>>(entry, owner);
        } else if (entry.Key == "with") {
            value.Argument = entry;
        } else if (entry.Key != "call") {
            entry.Fail("unknown '" + entry.Key + "'; expected target, call or with");
        }
    }
    // This looks at the target's components, so they must be attached before any field is loaded,
    // as `Loader` sees to.
    if (!value.Target || !HasMethod(*value.Target, value.Name)) {
        data.Fail("the target has no method '" + value.Name + "'");
    }
}

void Codec<MethodCall>::Dump(const MethodCall& value, std::string& json) {
    DumpText(value.Name, json);
}

void Codec<MethodCall>::Repoint(MethodCall& value, const Copier& copier) {
    value.Target = copier.Twin(value.Target);
}

bool HasMethod(const Node& node, std::string_view name) {
    return std::ranges::any_of(node.Components(), [&](const auto& each) { return FindMethod(*each, name) != nullptr; });
}

bool CallMethod(const Node& node, std::string_view name, const Data& argument) {
    bool isFound = false;
    for (const auto& component : node.GetComponents<Component>()) {
        if (const Method* method = component ? FindMethod(*component, name) : nullptr) {
            // Set before the call, so a method that throws still counts as found.
            isFound = true;
            Guarded(component.Get(), [&] { method->Call(*component, argument); });
        }
    }
    return isFound;
}

}  // namespace engine
