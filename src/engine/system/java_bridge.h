#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An object on the Java side; only the bridge that gave it can look inside.
using JavaObject = std::shared_ptr<void>;

/// An argument or a result. The first alternative is null, and what a void method returns.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                               std::vector<std::int32_t>, std::vector<std::int64_t>, JavaObject>;

/// A Java class, released when destroyed. What Java throws arrives as a `std::runtime_error`.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    virtual JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& arguments) = 0;
    virtual JavaValue GetStatic(const std::string& field) = 0;
};

/// The way to an Android device's plug-ins.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Null if there is no such class.
    virtual std::unique_ptr<JavaClass> FindClass(const std::string& name) = 0;
};

/// The platform's bridge. Where there is none, no class exists.
class Java {
public:
    /// The class that hosts the engine on Android.
    static constexpr const char* PlayerClass = "com.razuzodoru.engine.Player";

    static std::unique_ptr<JavaClass> FindClass(const std::string& name);
    /// The same, but throws `std::runtime_error` if there is no such class.
    static std::unique_ptr<JavaClass> RequireClass(const std::string& name);
    /// The player class's static field "currentActivity", or null.
    static JavaValue CurrentActivity();
};

}  // namespace engine
