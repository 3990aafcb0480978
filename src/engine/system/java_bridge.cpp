/*
 * Looks up Java classes through the platform's bridge, and treats a missing bridge like a missing
 * class.
 */
#include "engine/system/java_bridge.h"

#include "engine/engine.h"

namespace engine {

std::unique_ptr<JavaClass> Java::FindClass(const std::string& name) {
    const auto& bridge = Engine::Settings().Platform.Java;
    return bridge ? bridge->FindClass(name) : nullptr;
}

std::unique_ptr<JavaClass> Java::RequireClass(const std::string& name) {
    auto found = FindClass(name);
    if (!found) {
        throw std::runtime_error("There is no Java class " + name + ".");
    }
    return found;
}

JavaValue Java::CurrentActivity() {
    const auto player = FindClass(PlayerClass);
    // A default `JavaValue` holds `std::monostate`, its null, so callers need no separate check
    // for the class.
    return player ? player->GetStatic("currentActivity") : JavaValue();
}

}  // namespace engine
