/*
 * Stands in for the Java bridge and the analytics service: it records what it is asked and answers
 * as the test has set it up. The classes that the bridge hands out write into the bridge's own
 * lists, so it must outlive them.
 */
#pragma once

#include <set>
#include <stdexcept>

#include "engine/system/engine_analytics.h"
#include "engine/system/java_bridge.h"

namespace support {

/// For `Platform::Java`. Every class exists and every method returns null, unless the test says otherwise.
class RecordingJava final : public engine::JavaBridge {
public:
    struct Call {
        std::string Class;
        std::string Method;
        std::vector<engine::JavaValue> Arguments;
    };

    std::set<std::string> MissingClasses;
    std::set<std::string> ThrowingMethods;
    // Only its identity matters: a test can recognise it among the arguments. It must be declared
    // before `Results`, whose initial value uses it.
    const engine::JavaObject Activity = std::make_shared<int>();
    /// By the name of the method or static field.
    std::map<std::string, engine::JavaValue> Results{{"currentActivity", Activity}};

    std::vector<std::string> Lookups;
    std::vector<Call> Calls;

    std::unique_ptr<engine::JavaClass> FindClass(const std::string& name) override {
        // Noted before the check, so lookups of missing classes are listed too.
        Lookups.push_back(name);
        return MissingClasses.contains(name) ? nullptr : std::make_unique<Class>(*this, name);
    }

private:
    struct Class final : engine::JavaClass {
        Class(RecordingJava& bridge, std::string name) : Bridge(bridge), Name(std::move(name)) {}

        engine::JavaValue CallStatic(const std::string& method,
                                     const std::vector<engine::JavaValue>& arguments) override {
            // Recorded before the throw, so a failed call shows up as well.
            Bridge.Calls.push_back({Name, method, arguments});
            if (Bridge.ThrowingMethods.contains(method)) {
                throw std::runtime_error("Java threw in " + method);
            }
            // A name without a result gets an empty value here. The class plays no part, so
            // methods of the same name in two classes share one result.
            return Bridge.Results[method];
        }
        // Reading a field leaves no trace in `Calls`.
        engine::JavaValue GetStatic(const std::string& field) override { return Bridge.Results[field]; }

        RecordingJava& Bridge;
        std::string Name;
    };
};

/// For `Platform::Analytics`.
class RecordingAnalytics final : public engine::EngineAnalytics {
public:
    std::vector<std::pair<std::string, Values>> Events;
    bool Throws = false;

    void CustomEvent(const std::string& name, const Values& values) override {
        // An event that throws isn't recorded.
        if (Throws) {
            throw std::runtime_error("The analytics service is down.");
        }
        Events.emplace_back(name, values);
    }
};

}  // namespace support
