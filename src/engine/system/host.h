#pragma once

#include <string>

#include "engine/math/geometry.h"

namespace engine {

/// What the engine asks of the operating system. A platform overrides what it can do.
class Host {
public:
    virtual ~Host() = default;

    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void SetClipboard(const std::string& /*text*/) {}
    /// In pixels. The platform reports the size that comes of it through the device profile.
    virtual void ResizeWindow(glm::ivec2 /*size*/) {}
    virtual void KeepScreenAwake(bool /*awake*/) {}
};

}  // namespace engine
