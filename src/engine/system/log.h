#pragma once

#include <string>
#include <string_view>

#include "engine/scene/action.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogType Type;
    std::string Text;
    std::string Trace;  ///< Where it came from: the path of the context object, if there was one.
};

/// The run's log. Lines may be written from any thread; listeners are called on the writer's.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Exception(const std::exception& exception, const Object* context = nullptr);
    static void Write(LogType type, std::string_view text, const Object* context = nullptr);

    static Event<const LogMessage&>& MessageReceived();
};

}  // namespace engine
