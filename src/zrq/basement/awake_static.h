#pragma once

#include <stdexcept>
#include <typeinfo>

namespace zrq {

/// The gate that the framework's start routines pass first. The project settings can close it.
class AwakeStatic {
public:
    class SkipAwakeStatic : public std::runtime_error {
    public:
        SkipAwakeStatic() : std::runtime_error("by ZRQ Settings.") {}
    };

    /// True until the settings have been read and say otherwise.
    static bool enabled();
    static void SetEnabled(bool enabled);

    /// Throws `SkipAwakeStatic` if the gate is closed. `target` is the calling class.
    static void Done(const std::type_info& target);
};

}  // namespace zrq
