#pragma once

#include "engine/system/java_bridge.h"

namespace platform {

/// The plug-ins of a computer that acts as an Android device: every one is there, does nothing and answers null.
class IdleJava final : public engine::JavaBridge {
public:
    std::unique_ptr<engine::JavaClass> FindClass(const std::string&) override { return std::make_unique<Class>(); }

private:
    struct Class final : engine::JavaClass {
        engine::JavaValue CallStatic(const std::string&, const std::vector<engine::JavaValue>&) override { return {}; }
        engine::JavaValue GetStatic(const std::string&) override { return {}; }
    };
};

}  // namespace platform
