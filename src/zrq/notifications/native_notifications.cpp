/*
 * Schedules and cancels Android notifications by calling static methods of a Java class. A Builder
 * gathers the record through setters that can be chained, and Build turns it into JSON and passes
 * it on. The other requests go straight to Call, the one gateway to Java, which keeps a flag in
 * the run state and stops using Java once a failure has cleared it. Target times are stored as
 * milliseconds since 1970, while days and hours are worked out on the local clock.
 */
#include "zrq/notifications/native_notifications.h"

#include <fmt/chrono.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "engine/system/application.h"
#include "engine/system/java_bridge.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "zrq/core/canvas_constructor.h"

namespace zrq {

using namespace engine;
using std::chrono::system_clock;
using Builder = NativeNotifications::Builder;

namespace {

// A value of 1 under this key means that Build has already started its one-time clean-up.
constexpr const char* ObsoleteCancelledKey = "ObsoleteNotifications";

struct State {
    bool valid_class = true;
};

/// Calls the plug-in with the activity and the argument, if there is one. Gives what text it returns.
std::optional<std::string> Call(const std::string& method, const std::optional<JavaValue>& argument = {}) {
    bool& valid_class = RunState<State>().valid_class;
    if (!valid_class || !NativeNotifications::IsSupported()) {
        return std::nullopt;
    }
    try {
        if (const auto plugin = Java::FindClass(NativeNotifications::native_android_class_name)) {
            std::vector<JavaValue> arguments{Java::CurrentActivity()};
            if (argument) {
                arguments.push_back(*argument);
            }
            // Only a text is passed on. A method that returns something else gives nullopt just as
            // a failed call does, so callers cannot tell the two apart.
            const JavaValue result = plugin->CallStatic(method, arguments);
            const auto* text = std::get_if<std::string>(&result);
            return text ? std::optional(*text) : std::nullopt;
        }
        Log::Error(
            fmt::format("NativeNotifications: {} class not found", NativeNotifications::native_android_class_name));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("NativeNotifications: Exeption in method {} with {} args\n", method, argument ? 2 : 1));
        Log::Exception(e);
    }
    // Reached when the class was not found or something threw, since a finished call has returned
    // above. From now on Call stops at its first check.
    valid_class = false;
    return std::nullopt;
}

std::string ToJson(const Builder& record) {
    using namespace boost::describe;
    // The ordered variant keeps the keys in the order in which Builder describes its fields; the
    // plain one would sort them. A field's C++ name is its key, so renaming the field changes what
    // Java reads.
    nlohmann::ordered_json json;
    boost::mp11::mp_for_each<describe_members<Builder, mod_public>>(
        [&](auto field) { json[field.name] = record.*field.pointer; });
    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw, and it runs
    // before Call has entered its try block.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::tm Today() {
    return fmt::localtime(system_clock::to_time_t(Time::Date()));
}

/// It quits, since a notification is meant to be seen with the game closed.
void SendTestNotification() {
    // The id lies outside the range that EnsureId draws from, so no random id can equal it.
    Builder(10020, "Test Title", "Test message").DelayMillis(10'000).Build();
    Application::Quit();
}

}  // namespace

Builder::Builder(std::string titleText, std::string messageText)
    : Builder(NoId, std::move(titleText), std::move(messageText)) {
    EnsureId();
}

Builder::Builder(int number, std::string titleText, std::string messageText)
    : id(number), title(std::move(titleText)), message(std::move(messageText)) {}

void Builder::EnsureId() {
    if (id == NoId) {
        id = Random::Range(50, 1499);
    }
}

// The delay counts from this call, not from Build, and replaces a target time set before. At
// 1'000'000 ms a delay of 10'000 gives 1'010'000.
Builder& Builder::DelayMillis(std::int64_t ms) {
    TargetTime(Time::Date());
    targetTime += ms;
    return *this;
}

Builder& Builder::TargetTime(system_clock::time_point moment) {
    targetTime = std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    return *this;
}

Builder& Builder::TargetTime(std::chrono::weekday day, int hours, int minutes) {
    // Weekdays subtract modulo 7, so the result is 0 to 6: from Friday to Monday, 1 - 5 becomes 3
    // days ahead. A time of 9:30 becomes minute 9 * 60 + 30 + 1 = 571, which is 9:31.
    const std::chrono::days ahead = day - std::chrono::weekday(Today().tm_wday);
    return TargetTime(LocalTime(static_cast<int>(ahead.count()), hours * 60 + minutes + 1));
}

void Builder::Build() {
    if (!IsSupported()) {
        return;
    }
    // The flag is stored before the call, so the clean-up is tried once, even if Java fails or the
    // record is turned down below.
    if (Preferences::GetInt(ObsoleteCancelledKey) != 1) {
        Preferences::SetInt(ObsoleteCancelledKey, 1);
        CancelObsoleteNotifications();
    }
    // Zero is the field's default and stands for a time that was never set.
    if (targetTime == 0) {
        Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return;
    }
    // A Builder made by the default constructor may still have NoId here.
    EnsureId();
    Call("initNotification", ToJson(*this));
    if (Application::IsDebugBuild()) {
        Log::Info(fmt::format(
            "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\n"
            "Small Icon: {}\nIcon: {}\nTarget URL: {}",
            id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url));
    }
}

bool NativeNotifications::IsSupported() {
    return Application::GetPlatform() == PlatformKind::Android;
}

system_clock::time_point NativeNotifications::LocalTime(int days, int minutes) {
    // mktime reads the fields as local time and carries what overflows. On 31 January, days = 1
    // and minutes = 570 give day 32 and minute 570, which become 1 February, 09:30.
    std::tm time = Today();
    time.tm_mday += days;
    time.tm_hour = 0;
    time.tm_min = minutes;
    time.tm_sec = 0;
    time.tm_isdst = -1;  // The clocks may change before then.
    return system_clock::from_time_t(std::mktime(&time));
}

void NativeNotifications::Notify(const std::string& title, const std::string& message, std::int64_t delay,
                                 std::int64_t repeatRate, const std::string& intentInfo, bool sound, bool /*vibrate*/,
                                 const std::string& url, const std::string& backgroundName) {
    Builder record(title, message);
    record.DelayMillis(delay).RepeatMillis(repeatRate).OpenIntent(intentInfo).Sound(sound).OpenUrl(url);
    record.Background(backgroundName).Build();
}

void NativeNotifications::CancelById(int id) {
    Call("cancelNotificationById", id);
}

void NativeNotifications::CancelAllNotifications() {
    Call("cancelAllNotification");
}

void NativeNotifications::RestorePausedNotifications() {
    Call("restoreNotifications");
}

void NativeNotifications::CancelObsoleteNotifications() {
    Call("cancelObsoleteNotifications");
}

std::optional<std::string> NativeNotifications::GetLaunchIntent() {
    return Call("getLastIntentContent");
}

std::optional<std::string> NativeNotifications::GetAllNotifications() {
    return Call("getAllSavedNotificationsString");
}

void NativeNotifications::AddTestButtonToHiddenMenu(Node& parent) {
    CanvasConstructor::AddButton(parent, "Test Push", &SendTestNotification);
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& info) {
    // Without an answer from Java only the line break is added.
    info += GetAllNotifications().value_or("") + '\n';
}

}  // namespace zrq
