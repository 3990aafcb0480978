#pragma once

#include <string>
#include <string_view>

#include "engine/assets/data.h"
#include "engine/scene/node.h"

namespace engine {

class Copier;
template <class T>
struct Codec;

/// A call that scene data sets up, as on a button: `{target: ../Door, call: Open, with: 2}`. The target is the owner's
/// node unless given, so a call without an argument may be just `Open`.
struct MethodCall {
    Ref<Node> Target;
    std::string Name;
    Data Argument;

    /// Does nothing if the target is gone. `value` serves as the argument when the data gives none.
    void operator()(const Data& value = {}) const;
};

template <>
struct Codec<MethodCall> {
    static void Load(MethodCall& value, const Data& data, Node* owner);
    static void Dump(const MethodCall& value, std::string& json);
    static void Repoint(MethodCall& value, const Copier& copier);
};

/// Whether any component of the node has a described method of that name.
bool HasMethod(const Node& node, std::string_view name);

/// Calls the method on each component of the node that has it, and tells whether there was one. What a method throws
/// is logged.
bool CallMethod(const Node& node, std::string_view name, const Data& argument = {});

}  // namespace engine
