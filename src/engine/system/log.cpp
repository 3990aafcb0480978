/*
 * Passes messages to the listeners of `MessageReceived`, under one lock for the run and with the
 * context object turned into text. The shorthands and `LogCurrentException` all end in `Write`,
 * which stores no messages itself.
 */
#include "engine/system/log.h"

#include <mutex>

#include "engine/scene/node.h"
#include "engine/system/run_state.h"

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex Lock;
    Event<const LogMessage&> MessageReceived;
    bool IsWriting = false;
};

// Null fails both casts and gives an empty text, so callers may pass on a context they don't have.
std::string Describe(const Object* context) {
    if (const auto* component = dynamic_cast<const Component*>(context)) {
        return TypeName(typeid(*component)) + " on " + component->GetNode().Path();
    }
    const auto* node = dynamic_cast<const Node*>(context);
    return node ? node->Path() : "";
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) {
    Write(LogType::Log, text, context);
}

void Log::Warning(std::string_view text, const Object* context) {
    Write(LogType::Warning, text, context);
}

void Log::Error(std::string_view text, const Object* context) {
    Write(LogType::Error, text, context);
}

void Log::Exception(const std::exception& exception, const Object* context) {
    Write(LogType::Exception, TypeName(typeid(exception)) + ": " + exception.what(), context);
}

void Log::Write(LogType type, std::string_view text, const Object* context) {
    auto& state = RunState<LogState>();
    // The mutex is recursive so that a listener that logs on this thread reaches the check below
    // instead of deadlocking; other threads wait their turn.
    const std::lock_guard lock(state.Lock);
    if (state.IsWriting) {
        return;  // A listener that logs would never end.
    }
    state.IsWriting = true;
    state.MessageReceived({type, std::string(text), Describe(context)});
    state.IsWriting = false;
}

Event<const LogMessage&>& Log::MessageReceived() {
    return RunState<LogState>().MessageReceived;
}

// Call it only while an exception is being handled: otherwise the bare `throw` ends the program.
void LogCurrentException(const Object* context) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception, context);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception", context);
    }
}

}  // namespace engine
