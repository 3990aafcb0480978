#pragma once

#include <memory>

#include "engine/assets/data.h"
#include "engine/scene/node.h"

namespace engine {

/// Builds the subtree that a scene or template describes, outside every scene. The root is called `name` unless the
/// description names it. Throws `DataError`.
std::unique_ptr<Node> LoadNodes(const Data& description, const std::string& name);

/// Follows a path as scene data writes it: "." is `from` itself, "./Door" its child and "../Rug" its sibling. A path
/// that begins with a name begins at the nearest node of that name: below `from`, else below its parent, and so on up.
Ref<Node> ResolvePath(Node& from, std::string_view path);

}  // namespace engine
