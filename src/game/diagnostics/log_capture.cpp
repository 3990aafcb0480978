/*
 * Collects log messages in a bounded queue and writes them out as one text for the clipboard.
 * Awake subscribes OnLogMessage, which fills the queue; LateUpdate watches for the touch and has
 * Dump read it. One lock guards the queue on both sides.
 */
#include "game/diagnostics/log_capture.h"

#include <fmt/chrono.h>

#include "engine/input/input.h"
#include "engine/system/application.h"
#include "engine/timing/time.h"

namespace game {

using namespace engine;

namespace {

constexpr int FingersToCopy = 4;

const char* NameOf(LogType type) {
    // The names are indexed by the enum's value, so they must keep the order of LogType.
    constexpr const char* names[]{"Error", "Assert", "Warning", "Log", "Exception"};
    return names[static_cast<int>(type)];
}

}  // namespace

void LogCapture::OnLogMessage(const std::string& condition, const std::string& stackTrace, LogType type) {
    const bool keepsTrace = type != LogType::Warning && type != LogType::Log;
    const std::lock_guard lock(_lock);
    // Makes room first, so the queue never exceeds 512: message 513 pushes out the first.
    if (_log.size() >= MAX_LOG_SIZE) {
        _log.pop_front();
    }
    _log.push_back({static_cast<float>(Time::RealNow()), Time::Frame(), type, condition, keepsTrace ? stackTrace : ""});
}

void LogCapture::CopyLogToClipboard() {
    Application::SetClipboard(Dump());
}

void LogCapture::Awake() {
    Log::MessageReceived() +=
        {this, [this](const LogMessage& message) { OnLogMessage(message.Text, message.Trace, message.Type); }};
}

void LogCapture::LateUpdate() {
    // The touch is not looked at during the cooldown, so fingers held down copy again only once it
    // has run out.
    if (_postCooldown > 0) {
        _postCooldown -= Time::RealDelta();
    } else if (Input::TouchCount() == FingersToCopy) {
        _postCooldown = COOLDOWN;
        CopyLogToClipboard();
    }
}

std::string LogCapture::Dump() {
    // Nothing may log while this is held: the message could come back to OnLogMessage, and a
    // std::mutex cannot be locked twice by one thread.
    const std::lock_guard lock(_lock);
    std::string text =
        fmt::format("---- Dump log from: {} version {} timestamp: {:%c}\n", Application::ProductName(),
                    Application::Version(), fmt::localtime(std::chrono::system_clock::to_time_t(Time::Date())));
    for (const LogEntry& entry : _log) {
        text += fmt::format("[{} {:.2f} ({})]: {}\n", NameOf(entry.Type), entry.Timestamp, entry.FrameNumber,
                            entry.Message);
        if (!entry.StackTrace.empty()) {
            text += "------ Stack trace: -----\n" + entry.StackTrace + '\n';
        }
    }
    return text;
}

}  // namespace game
