#include "zrq/core/scenes/scene_loader_base.h"

#include <mutex>

#include "engine/system/log.h"
#include "zrq/basement/awake_static.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/scenes/simulated_transitions.h"

namespace zrq {

using namespace engine;

namespace {

struct State {
    SceneLoaderBase::Transition transition_handler;
    SafeEvent<Action<>> screenObscured;
    std::mutex ProgressLock;
    std::vector<Action<float>> ProgressListeners;
};

void LogTransition(const std::string& verb, const TransitionHandler& handler) {
    SceneLoaderBase::LogMessage(verb + TypeName(typeid(handler)) + ": " + handler.target_scene);
}

/// Drops the listeners whose owners are gone, and gives the rest.
std::vector<Action<float>> LiveProgressListeners() {
    auto& state = RunState<State>();
    const std::lock_guard lock(state.ProgressLock);
    std::erase_if(state.ProgressListeners, [](const Action<float>& listener) { return !listener; });
    return state.ProgressListeners;
}

}  // namespace

void SceneLoaderBase::Initialize() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    if (GetCurrentSceneName() == zero_scene) {
        // The boot scene has no camera, so the screen is cleared to black.
        CoroutineHandler::Start(EndOfFrame(), &SwithToFirstScene);
    }
}

void SceneLoaderBase::SwithToFirstScene() {
    SwitchToScene(first_scene());
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                                           LoadMode) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                           TransitionMethod transition_type, float fade_duration,
                                                           LoadMode scene_load_mode) {
    if (transition_type == TransitionMethod::Default) {
        transition_type = ZRQSettings::settings().transition_method;
    }
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration, scene_load_mode);
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

SceneLoaderBase::Transition SceneLoaderBase::SimulateTransition(Action<> on_screen_obscured, Action<> show_ads,
                                                                float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                         std::move(show_ads), override_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action<> on_screen_obscured,
                                                                float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    auto& registered = RunState<State>().transition_handler;
    if (registered) {
        LogMessage(second_switch_error, true);
    } else if (handler && handler->IsValid()) {
        registered = std::move(handler);
        LogTransition("Apply ", *registered);
    }
    return registered;
}

bool SceneLoaderBase::IsLoadingLevel() {
    return RunState<State>().transition_handler != nullptr;
}

SceneLoaderBase::Transition SceneLoaderBase::GetTransitionHandler() {
    return RunState<State>().transition_handler;
}

std::string SceneLoaderBase::GetCurrentSceneName() {
    return SceneManager::Active().Name;
}

std::string SceneLoaderBase::GetTargetSceneName() {
    const auto handler = GetTransitionHandler();
    return handler ? handler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (const auto handler = GetTransitionHandler()) {
        handler->target_scene = scene;
    } else {
        LogMessage("You can set the target scene only when switching the scene transition.", true);
    }
}

bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
    const Scene active = SceneManager::Active();
    return Utils::EqualsIgnoreCase(active.Name, scene_name) ||
           (active.BuildIndex == 0 && Utils::EqualsIgnoreCase(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() {
    return ZRQSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
    return ZRQSettings::settings().transition_duration;
}

SafeEvent<Action<>>& SceneLoaderBase::OnScreenObscured() {
    return RunState<State>().screenObscured;
}

EventAccessor<float> SceneLoaderBase::OnLoadProgressChange() {
    return {[](const Action<float>& listener) {
                auto& state = RunState<State>();
                const std::lock_guard lock(state.ProgressLock);
                state.ProgressListeners.push_back(listener);
            },
            [](const Action<float>& listener) {
                auto& state = RunState<State>();
                const std::lock_guard lock(state.ProgressLock);
                auto& listeners = state.ProgressListeners;
                if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) {
                    listeners.erase(found);
                }
            }};
}

void SceneLoaderBase::ScreenObscured() {
    OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float progress) {
    Utils::Try(LogTag() + "OnLoadProgressChange Error:", [&] {
        for (const Action<float>& listener : LiveProgressListeners()) {
            listener(progress);
        }
    });
}

void SceneLoaderBase::CompleteTransition() {
    if (const auto completed = std::exchange(RunState<State>().transition_handler, nullptr)) {
        LogTransition("Complete ", *completed);
    }
}

void SceneLoaderBase::LogMessage(const std::string& msg, bool error) {
    if (error) {
        Log::Error(LogTag() + msg);
    } else if (ZRQSettings::settings().scene_loader_debug) {
        Log::Info(LogTag() + msg);
    }
}

std::string SceneLoaderBase::LogTag() {
    return Utils::isEditor() ? "<color=#00EEED><b>SceneLoader ► </b></color>" : "SceneLoader ► ";
}

}  // namespace zrq
