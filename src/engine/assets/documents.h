#pragma once

#include <string>
#include <vector>

#include "engine/assets/data.h"

namespace engine {

/// The YAML files behind scenes and resources, parsed once a run. docs/scenes.md describes them.
class Documents {
public:
    static const Data& OfScene(const std::string& name);
    /// "resources/<path>.yaml", or the entry of that name in a file that stands for the path's folder; else null.
    static const Data* OfResource(const std::string& path);
    /// The paths of all documents in the folder and below it.
    static std::vector<std::string> List(const std::string& folder);

    /// A node's description with every `extends` merged in and every `$(variable)` replaced.
    static Data Expand(const Data& node);
};

}  // namespace engine
