#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/scene/component.h"
#include "engine/system/log.h"

namespace game {

/// Keeps the latest lines of the log, and copies them to the clipboard when four fingers touch the screen, so that a
/// tester can paste them into a report.
class LogCapture : public engine::Component {
public:
    static constexpr std::size_t MAX_LOG_SIZE = 512;
    static constexpr float COOLDOWN = 4;  ///< Real seconds between two copies.

    void OnLogMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void CopyLogToClipboard();

    void Awake() override;
    void LateUpdate() override;

private:
    struct LogEntry {
        float Timestamp;
        int FrameNumber;
        engine::LogType Type;
        std::string Message;
        std::string StackTrace;
    };

    std::string Dump();

    std::deque<LogEntry> _log;
    std::mutex _lock;
    float _postCooldown = 0;

    BOOST_DESCRIBE_CLASS(LogCapture, (engine::Component), (), (), ())
};

}  // namespace game
