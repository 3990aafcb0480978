/*
 * Keeps one cached state per run that decides whether a call goes on to the Java class. The state
 * starts unknown, is read from the preferences on the first query and then follows `SetEnabled`.
 * An exception on the way to Java makes it invalid, and nothing here leads out of that again.
 */
#include "zrq/audio/vibration.h"

#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "zrq/basement/next_frame_call.h"

namespace zrq {

using namespace engine;

namespace {

constexpr int code_invalid = -5;
constexpr int code_unknown = -1;
constexpr int code_disabled = 0;
constexpr int code_enabled = 1;

struct State {
    int valid_state = code_unknown;
    std::unique_ptr<JavaClass> native_android_class;
    Multicast<bool> VibroEnabled;
};

}  // namespace

bool Vibration::IsEnabled() {
    int& valid_state = RunState<State>().valid_state;
    if (valid_state == code_unknown) {
        // With nothing stored the default of 1 applies, so vibration starts enabled.
        valid_state = Preferences::GetInt(settings_enabled, code_enabled);
    }
    return valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Preferences::SetBool(settings_enabled, enabled);
        NextFrameCall::SavePrefs();
    }
    // Invalid (-5) is kept, so switching vibration on after a failure does not bring the Java
    // calls back.
    if (int& valid_state = RunState<State>().valid_state; valid_state != code_invalid) {
        valid_state = enabled ? code_enabled : code_disabled;
    }
    OnVibroEnabled().Invoke("Vibration", enabled);
}

Multicast<bool>& Vibration::OnVibroEnabled() {
    return RunState<State>().VibroEnabled;
}

void Vibration::CallNative(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (!IsEnabled() || !IsAllowPlatform(Application::GetPlatform())) {
        return;
    }
    auto& state = RunState<State>();
    try {
        if (!state.native_android_class) {
            state.native_android_class = Java::RequireClass(native_android_class_name);
        }
        state.native_android_class->CallStatic(method, arguments);
    } catch (const std::exception& e) {
        // Reached when the lookup or the call itself throws; either one ends further attempts.
        Utils::LogException(e, std::string("Vibration: ") + native_android_class_name + " class not found!\n");
        state.valid_state = code_invalid;
    }
}

}  // namespace zrq
