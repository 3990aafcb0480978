#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// A subtree to make copies of with `Instantiate`. Its own nodes can be read, but lie in no scene and never wake.
class Template final : public Asset {
public:
    explicit Template(std::unique_ptr<Node> root) : m_Root(std::move(root)) {}

    Node& Root() const { return *m_Root; }

private:
    std::unique_ptr<Node> m_Root;
};

}  // namespace engine
