/*
 * Keeps the frame rate, quit, pause and focus state of a run in one `ApplicationState`, and reads
 * product and device facts from `Engine::Settings()` and `Device::Profile()` on each call. The
 * platform reports changes through `SetPaused` and `SetFocused`; both store the new value, tell
 * the running components and then raise the event. Links and clipboard text go to the host, and
 * are dropped where there is none.
 */
#include "engine/system/application.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/life_cycle.h"
#include "engine/system/device.h"
#include "engine/system/host.h"
#include "engine/system/preferences.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

// Made by the first `State()` of a run, so a new run starts unpaused, focused and with no quit
// requested.
struct ApplicationState {
    int TargetFrameRate = 0;
    bool IsQuitRequested = false;
    bool IsPaused = false;
    bool IsFocused = true;
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;
};

ApplicationState& State() {
    return RunState<ApplicationState>();
}

std::filesystem::path Made(std::filesystem::path folder) {
    std::error_code ignored;  // Whoever writes there reports the failure.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// `hook` points to a member of `Component`, so that pause and focus share this loop. The check
// comes just before each call: a component that an earlier hook has disabled is no longer told.
void TellComponents(void (Component::*hook)(bool), bool value) {
    for (const auto& component : LifeCycle::Running()) {
        if (component && component->IsActiveAndEnabled()) {
            Guarded(component.Get(), [&] { (component.Get()->*hook)(value); });
        }
    }
}

}  // namespace

const std::string& Application::ProductName() {
    return Engine::Settings().Product.Name;
}

const std::string& Application::Identifier() {
    return Engine::Settings().Product.Identifier;
}

const std::string& Application::Version() {
    return Engine::Settings().Product.Version;
}

bool Application::IsDebugBuild() {
    return Engine::Settings().Product.IsDebugBuild;
}

PlatformKind Application::GetPlatform() {
    return Device::Profile().Kind;
}

const std::string& Application::SystemLanguage() {
    return Device::Profile().Language;
}

NetworkReachability Application::Reachability() {
    using enum NetworkReachability;
    // Offline wins: `IsOnCarrierData` may still be true then, and is not looked at.
    if (!Device::Profile().IsOnline) {
        return NotReachable;
    }
    return Device::Profile().IsOnCarrierData ? ReachableViaCarrierDataNetwork : ReachableViaLocalAreaNetwork;
}

std::filesystem::path Application::DataFolder() {
    return Made(Engine::Settings().DataFolder);
}

std::filesystem::path Application::CacheFolder() {
    return Made(Engine::Settings().DataFolder / "cache");
}

void Application::OpenUrl(const std::string& url) {
    if (const auto& host = Engine::Settings().Platform.System; host && !url.empty()) {
        host->OpenUrl(url);
    }
}

void Application::SetClipboard(const std::string& text) {
    if (const auto& host = Engine::Settings().Platform.System) {
        host->SetClipboard(text);
    }
}

int Application::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    State().TargetFrameRate = rate;
}

void Application::Quit() {
    State().IsQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().IsQuitRequested;
}

void Application::SetPaused(bool paused) {
    if (paused) {
        Input::QueueReleaseAll();
    }
    // The new value is stored before anyone is told, so `IsPaused()` already agrees inside the
    // hooks. Pausing twice tells them once, though the input is released both times.
    if (std::exchange(State().IsPaused, paused) == paused) {
        return;
    }
    TellComponents(&Component::OnApplicationPause, paused);
    State().PauseChanged(paused);
    // Comes last so that preferences set by a hook during the pause are saved too.
    if (paused) {
        Preferences::Save();
    }
}

void Application::SetFocused(bool focused) {
    if (!focused) {
        Input::QueueReleaseAll();
    }
    if (std::exchange(State().IsFocused, focused) != focused) {
        TellComponents(&Component::OnApplicationFocus, focused);
        State().FocusChanged(focused);
    }
}

bool Application::IsPaused() {
    return State().IsPaused;
}

bool Application::IsFocused() {
    return State().IsFocused;
}

Event<bool>& Application::PauseChanged() {
    return State().PauseChanged;
}

Event<bool>& Application::FocusChanged() {
    return State().FocusChanged;
}

Event<>& Application::Quitting() {
    return State().Quitting;
}

}  // namespace engine
