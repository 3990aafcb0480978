/*
 * Turns a template with minutes and translated texts into a notification for tomorrow. Awake puts
 * the work off for a few seconds, while Build does it at once. Both end in Schedule, which picks
 * the text, dates a copy of the template and builds that copy.
 */
#include "zrq/notifications/notification_builder.h"

#include <algorithm>

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "zrq/basement/coroutine_handler.h"

namespace zrq {

using namespace engine;

namespace {

constexpr float BuildDelaySeconds = 3;

// The result points into `texts`, so it holds only while that vector is left unchanged.
const LocalizedNotify* Select(const std::vector<LocalizedNotify>& texts, const std::string& language) {
    for (const std::string& wanted : {language, std::string("English")}) {
        if (const auto found = std::ranges::find(texts, wanted, &LocalizedNotify::lang); found != texts.end()) {
            return &*found;
        }
    }
    return texts.empty() ? nullptr : &texts.front();
}

void Schedule(NativeNotifications::Builder& info, const std::vector<LocalizedNotify>& texts) {
    if (info.repeatRate != 0) {
        // The key contains the id, so the id has to be settled first.
        info.EnsureId();
        const std::string key = "BuildNotify_" + std::to_string(info.id);
        if (Preferences::HasKey(key)) {
            return;
        }
        Preferences::SetString(key, "1");
    }
    const LocalizedNotify* text = Select(texts, Application::SystemLanguage());
    if (!text) {
        Log::Error("NotificationBuilder: localized text for not found.");
        return;
    }
    auto record = info;  // The template must keep its minutes for the next time.
    // A template with 570 minutes gives 09:30 tomorrow.
    record.TargetTime(NativeNotifications::LocalTime(1, static_cast<int>(info.targetTime)));
    record.title = text->title;
    record.message = text->message;
    record.Build();
    // Keeps the id that was used, so the next call with this template schedules under the same
    // one.
    info.id = record.id;
}

}  // namespace

void NotificationBuilder::Awake() {
    if (awakeBuild && NativeNotifications::IsSupported()) {
        // If the component is gone when the delay ends, `self` is null and the copies made here
        // are used. The lambda is mutable because Schedule writes to the record.
        const auto build = [self = Ref(this), record = info, texts = localizedText]() mutable {
            self ? self->Build() : Schedule(record, texts);
        };
        DelayedCallHandler::Invoke(build, BuildDelaySeconds, false, true);
    }
}

void NotificationBuilder::Build() {
    if (NativeNotifications::IsSupported()) {
        Schedule(info, localizedText);
    }
}

const LocalizedNotify* NotificationBuilder::SelectText(const std::string& language) const {
    return Select(localizedText, language);
}

}  // namespace zrq
