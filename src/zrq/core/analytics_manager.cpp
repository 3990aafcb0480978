/*
 * Passes named events with their fields to attached sinks, after checking the name's length.
 * Logging, attaching and `game_mode()` go through `Hub()`, whose first call on the main thread
 * hooks scene changes and queues the start event. From then on a scene change enters through
 * `LogScreen`, passes the screen listeners and leaves by the same `Log` as other events. Listeners
 * can change on any thread because each change swaps in a new list instead of editing the one in
 * use.
 */
#include "zrq/core/analytics_manager.h"

#include <fmt/format.h>

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/basement/utf8.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

using namespace engine;

namespace {

/// Listeners that come and go on any thread. One that throws ends the call.
template <class... Args>
class SharedEvent {
public:
    using Listener = Action<Args...>;

    /// Removes the listener, and puts it at the end if `listens`.
    void Set(const Listener& listener, bool listens) {
        // Edits a copy and swaps it in only if the list is still the one copied. When another
        // thread got there first, the failed exchange reloads `before` and the edit starts over,
        // so neither change is lost.
        auto before = m_Listeners.load();
        std::shared_ptr<List> after;
        do {
            after = std::make_shared<List>(*before);
            std::erase(*after, listener);
            if (listens) {
                after->push_back(listener);
            }
        } while (!m_Listeners.compare_exchange_weak(before, after));
    }

    void operator()(Args... args) const {
        // Holds the list as it is now, so listeners may attach or detach during the call. One
        // removed meanwhile can still be called this time.
        const auto listeners = m_Listeners.load();
        for (const Listener& listener : *listeners) {
            listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    std::atomic<std::shared_ptr<const List>> m_Listeners{std::make_shared<const List>()};
};

struct State {
    bool IsStarted = false;
    int game_mode = 0;
    SharedEvent<const std::string&, const AnalyticsManager::Fields&> OnLogEvent;
    SharedEvent<std::string&, const Scene&> OnScreenViewLog;
};

void LogStartApplication() {
    AnalyticsManager::Log(AnalyticsEvents::StartApplication);
}

void LogScreen(const Scene& /*before*/, const Scene& scene) {
    std::string name = scene.Name;
    if (name == SceneLoaderBase::none_scene) {
        return;
    }
    const auto& state = RunState<State>();
    // Mode 2 turns "Menu" into "Menu_2" before the listeners see the name.
    if (state.game_mode > 0) {
        name += "_" + std::to_string(state.game_mode);
    }
    // If a listener throws, the screen is still reported, under the name as it stands by then,
    // unless that is empty.
    Utils::Try("AnalyticsManager OnScreenViewLog", [&] { state.OnScreenViewLog(name, scene); });
    if (!name.empty()) {
        AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
    }
}

State& Hub() {
    auto& state = RunState<State>();
    // The thread test comes first, so only the main thread touches `IsStarted`. A first use
    // elsewhere leaves it unset, and the next use on the main thread does the start.
    if (IsMainThread() && !std::exchange(state.IsStarted, true)) {
        SceneManager::ActiveSceneChanged() += &LogScreen;
        // Waits for the next update, so sinks attached before then receive the start event too.
        NextFrameCall::Add(&LogStartApplication);
    }
    return state;
}

}  // namespace

void AnalyticsManager::Log(const std::string& event_name, const Fields& fields) {
    const State& hub = Hub();
    // Characters count here, not bytes: 40 pass, 41 do not. A bad name is reported on every
    // platform, even where no event would be sent.
    if (event_name.empty() || Utf8::Length(event_name) > max_name_length) {
        engine::Log::Error(fmt::format("{}Invalid parameter name: Param names can be 1..{} characters long!", log_tag(),
                                       max_name_length));
    } else if (Application::IsMobile()) {
        Utils::Try(log_tag(), [&] { hub.OnLogEvent(event_name, fields); });
    }
}

void AnalyticsManager::Log(AnalyticsEvents event, const std::string& value) {
    Log(EnumName(event), value.empty() ? Fields() : Fields{{message_key, value}});
}

EventAccessor<const std::string&, const AnalyticsManager::Fields&> AnalyticsManager::OnLogEvent() {
    // Attaching can itself be the first use that starts the reporting. The lambdas capture
    // nothing, since `EventAccessor` holds plain function pointers.
    return {[](const auto& sink) { Hub().OnLogEvent.Set(sink, true); },
            [](const auto& sink) { Hub().OnLogEvent.Set(sink, false); }};
}

EventAccessor<std::string&, const Scene&> AnalyticsManager::OnScreenViewLog() {
    return {[](const auto& listener) { Hub().OnScreenViewLog.Set(listener, true); },
            [](const auto& listener) { Hub().OnScreenViewLog.Set(listener, false); }};
}

int& AnalyticsManager::game_mode() {
    return Hub().game_mode;
}

std::string AnalyticsManager::log_tag() {
    return Application::IsEditor() ? "<color=orange>Analytics ► </color>" : "Analytics ► ";
}

std::string AnalyticsManager::ToText(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            // A value that holds nothing gives empty text, so `ConvertFieldsToString` still writes
            // its field, as "key:".
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else {
                return fmt::to_string(held);
            }
        },
        value);
}

std::string AnalyticsManager::MessageOf(const Fields& fields) {
    for (const auto& [key, value] : fields) {
        // The first match wins if the key occurs twice.
        if (key == message_key) {
            return ToText(value);
        }
    }
    throw std::out_of_range("The event has no message.");
}

std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        // An integer 3 under "level" and "ok" under "message" give "level:3;message:ok".
        text += (text.empty() ? "" : ";") + key + ":" + ToText(value);
    }
    return text;
}

bool AnalyticsManager::validateParam(const std::string& name) {
    if (name.find_first_of(" :.") == std::string::npos) {
        return true;
    }
    engine::Log::Error(log_tag() +
                       "Invalid parameter name: Param names may only contain alphanumeric characters and underscores "
                       "'_', and must start with an alphabetic character.\nName: " +
                       name);
    return false;
}

}  // namespace zrq
