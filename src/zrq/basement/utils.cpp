/*
 * Helpers that log exceptions, keep times in the preferences, compare Latin text, step numbers and
 * strip HTML references. `SetCurrentTimeToPref` writes a time that `HasTimePassed` reads back
 * under the same key. Both rely on the tick format below, so a change to it must also suit the
 * values already stored.
 */
#include "zrq/basement/utils.h"

#include <algorithm>
#include <charconv>

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "zrq/basement/next_frame_call.h"

namespace zrq {

using namespace engine;

namespace {

// A stored time is 64 bits: two that tell its kind, above a count of ticks since the year 1.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// The top bit alone, so a stored time prints as a negative number. The mask drops both kind bits
// and leaves the ticks.
constexpr std::int64_t LocalKind = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;

Ticks TicksNow() {
    using namespace std::chrono;
    return floor<Ticks>(Time::Date()) - sys_days(1y / January / 1);
}

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(std::string(prefix) + " " + TypeName(typeid(e)) + " - " + e.what()), e(e) {}

bool Utils::isEditor() {
    return Application::IsEditor();
}

PlatformKind Utils::GetTargetPlatform() {
    return Application::GetPlatform();
}

std::string Utils::GetApplicationBundle(PlatformKind) {
    return Application::Identifier();
}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
    Log::Write(LogType::Exception, CatchedException(prefix, e).what());
}

void Utils::LogCurrentException(std::string_view prefix) {
    try {
        // Rethrowing gives the current exception a type to catch by. With none being handled, it
        // would end the program.
        throw;
    } catch (const std::exception& e) {
        LogException(e, prefix);
    } catch (...) {
        LogException(std::runtime_error("Unknown exception"), prefix);
    }
}

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
    Preferences::SetString(prefKey, std::to_string(TicksNow().count() | LocalKind));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, std::chrono::milliseconds delay, bool defVal) {
    const std::string text = Preferences::GetString(prefKey);
    const char* end = text.data() + text.size();
    std::int64_t stored = 0;
    const auto parsed = std::from_chars(text.data(), end, stored);
    // Empty text, trailing characters and numbers beyond 64 bits all count as unreadable.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return defVal;
    }
    // Rounding up lets a part of a millisecond count: 1000.2 ms becomes 1001, which is more than a
    // delay of 1000. A stored time ahead of the clock gives a span of 0 or less, so no delay from
    // 0 up has passed.
    return std::chrono::ceil<std::chrono::milliseconds>(TicksNow() - Ticks(stored & TicksMask)) > delay;
}

bool Utils::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
    // The days convert to milliseconds, which picks the overload above: 1 becomes 86,400,000.
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

std::string Utils::ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool Utils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Vec2 current, Vec2 target, float duration) {
    return CalcMultiplier(0.f, glm::distance(current, target), duration);
}

float Utils::MoveTowards(float current, float target, float step) {
    // From 3 to 10 by 2 gives 5; from 9 the gap of 1 is within the step and gives exactly 10.
    // `copysign` turns the step downwards when the target is lower.
    return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

std::string Utils::UnencodeHtml(std::string str) {
    for (auto start = str.find("&#"); start != std::string::npos; start = str.find("&#", start)) {
        const auto end = str.find(';', start);
        if (end == std::string::npos) {
            break;
        }
        // The reference is dropped, not decoded: "a&#39;b" becomes "ab". What followed it now lies
        // at `start`, so the search goes on from there.
        str.erase(start, end - start + 1);
    }
    return str;
}

}  // namespace zrq
