/*
 * Runs the notification classes against a recording fake of the Java side and checks which calls,
 * records and error lines come out. The fixture fixes the clock, the time zone and the device, and
 * keeps the fake in `Plugins`, where tests prepare results and failures and read the calls made. A
 * test changes `Settings` where it needs to, then boots, builds notifications directly or through
 * a scene's component, and lets time go by with `Pass`. `TakeRecords` empties the call list, so a
 * later reading sees only newer calls.
 */
#include "engine/assets/resources.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "support/recording_services.h"
#include "zrq/basement/service_container.h"
#include "zrq/core/canvas_constructor.h"
#include "zrq/core/settings.h"
#include "zrq/framework_test.h"
#include "zrq/notifications/notification_builder.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono;
using Builder = NativeNotifications::Builder;

/// An Android device in central Europe at 23:30 on a Saturday. Its clocks go forward an hour that night.
class NotificationsTest : public support::FrameworkTest {
protected:
    // The clock starts at 22:30 UTC, which is 23:30 in CET (UTC+1). At 02:00 local time the zone
    // moves to UTC+2, so expected times after that lie two hours from UTC.
    NotificationsTest() {
        SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
        Settings.StartDate = sys_days(2026y / March / 28) + 22h + 30min;
        Settings.Platform.Device.Kind = PlatformKind::Android;
        Settings.Platform.Java = Plugins;
    }
    // The zone belongs to the whole process, so it is put back for whatever runs afterwards.
    ~NotificationsTest() override { SetZone(m_Zone); }

    // An empty `zone` removes TZ altogether. The C library takes over the changed variable in
    // `tzset`.
    static void SetZone(const std::optional<std::string>& zone) {
        zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    static std::int64_t Millis(sys_time<milliseconds> utc) { return utc.time_since_epoch().count(); }

    // Matches one recorded call by class, method and exact arguments. The activity is expected in
    // front, so `Called("cancelNotificationById", 7)` stands for two arguments.
    auto Called(const std::string& method, auto... more) const {
        return FieldsAre("com.razuzodoru.notification.Notification", method,
                         std::vector<JavaValue>{Plugins->Activity, more...});
    }

    /// The records scheduled since the last call.
    std::vector<std::string> TakeRecords() {
        std::vector<std::string> records;
        // Taking the whole list also drops the calls of other methods. The record is argument 1,
        // because argument 0 is the activity.
        for (const auto& call : std::exchange(Plugins->Calls, {})) {
            if (call.Method == "initNotification") {
                records.push_back(std::get<std::string>(call.Arguments.at(1)));
            }
        }
        return records;
    }

    // `fields` is pasted between the component's braces, so it has to be comma-separated `key:
    // value` pairs.
    void BootBuilder(const std::string& fields) {
        Boot("children: [{name: Reminder, components: [NotificationBuilder: {" + fields + "}]}]");
    }

    std::shared_ptr<support::RecordingJava> Plugins = std::make_shared<support::RecordingJava>();

private:
    // Initialised before the constructor's body changes TZ, and copied because `getenv` points
    // into the environment that `setenv` alters.
    std::optional<std::string> m_Zone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(NotificationsTest, ThePlugInGetsTheExactRecordAndCalls) {
    Boot();
    Builder record(7, "Say \"hi\"", "Привет\n");
    // The record holds milliseconds: the start at 1774737000 s plus 5 s gives 1774737005000, and 2
    // days give 172800000.
    record.DelaySeconds(5).RepeatDays(2).OpenIntent("room").Sound(false).OpenUrl("https://example.com/").Build();
    Plugins->Results["getLastIntentContent"] = std::string("room");
    NativeNotifications::CancelById(7);
    NativeNotifications::CancelAllNotifications();
    NativeNotifications::RestorePausedNotifications();
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), "room");
    // No result was prepared for this method, so the answer is `nullopt`.
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);

    const std::string json =
        R"({"id":7,"title":"Say \"hi\"","message":"Привет\n","targetTime":1774737005000,"repeatRate":172800000,)"
        R"("intentInfo":"room","sound":0,"visibleIcon":1,"url":"https://example.com/","backgroundName":"zrq_style_1",)"
        R"("smallIconName":"ic_notify_small_gamepad","styleName":"zrq_notification_default"})";
    EXPECT_THAT(std::exchange(Plugins->Calls, {}),
                ElementsAre(Called("cancelObsoleteNotifications"), Called("initNotification", json),
                            Called("cancelNotificationById", 7), Called("cancelAllNotification"),
                            Called("restoreNotifications"), Called("getLastIntentContent"),
                            Called("getAllSavedNotificationsString")));

    Boot();
    // Without a target time the builder stops before it reaches Java: even the call that cancels
    // obsolete notifications is absent.
    Builder("No", "time").Build();
    EXPECT_THAT(TakeErrors(), ElementsAre("NativeNotifications: Unable to build a notification without target time."));
    EXPECT_THAT(Plugins->Calls, IsEmpty());
}

TEST_F(NotificationsTest, ADayOfTheWeekIsTheNextOneByTheLocalClock) {
    Boot();
    // Saturday's 9:00 is still in winter time, 8:00 UTC, while Friday's 9:30 comes after the
    // change, 7:30 UTC. Both expected values lie one minute past the requested time.
    EXPECT_EQ(Builder().TargetTime(Saturday, 9, 0).targetTime, Millis(sys_days(2026y / March / 28) + 8h + 1min));
    EXPECT_EQ(Builder().TargetTime(Friday, 9, 30).targetTime, Millis(sys_days(2026y / April / 3) + 7h + 31min));
}

TEST_F(NotificationsTest, TheFirstFailureIsTheLastCall) {
    Plugins->ThrowingMethods = {"cancelNotificationById"};
    for (int run = 0; run < 2; ++run) {
        Boot();
        NativeNotifications::CancelById(1);
        NativeNotifications::Notify("Title", "Message", 1000);
        // Takes effect in the second run, which boots without the class. Its two requests produce
        // a single error line and no call, so the throwing cancellation stays the only call of
        // both runs.
        Plugins->MissingClasses = {NativeNotifications::native_android_class_name};
    }
    EXPECT_THAT(Plugins->Calls, SizeIs(1));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("NativeNotifications: Exeption in method cancelNotificationById with 2 args\n",
                            HasSubstr("Java threw"),
                            "NativeNotifications: com.razuzodoru.notification.Notification class not found"));
}

TEST_F(NotificationsTest, OtherPlatformsStayQuiet) {
    Settings.Product.IsDebugBuild = true;
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Ios}) {
        Settings.Platform.Device.Kind = platform;
        BootBuilder("info: {repeatRate: 1}");
        // Long enough for the component's own delayed build, so that path is covered as well as
        // the explicit calls below.
        Pass(4);
        ComponentAt<NotificationBuilder>("Reminder").Build();
        NativeNotifications::Notify("Title", "Message", 1000);
        NativeNotifications::CancelAllNotifications();
        EXPECT_FALSE(Preferences::HasKey("ObsoleteNotifications"));
    }
    EXPECT_THAT(Plugins->Lookups, IsEmpty());
    EXPECT_EQ(LinesWith("Notification"), 0);
}

TEST_F(NotificationsTest, AReminderIsForTomorrowEvenIfItsSceneIsLeftOrItIsBuiltAgain) {
    // 600 minutes after midnight is 10:00, and tomorrow that is 8:00 UTC because summer time has
    // begun. Adding 24 hours to today's 10:00 would give 9:00 UTC instead.
    const auto atTen = HasSubstr(R"("targetTime":)" + std::to_string(Millis(sys_days(2026y / March / 29) + 8h)));
    BootBuilder("info: {targetTime: 600}, localizedText: [{lang: English}]");
    ComponentAt<NotificationBuilder>("Reminder").Build();
    ComponentAt<NotificationBuilder>("Reminder").Build();
    EXPECT_THAT(TakeRecords(), ElementsAre(atTen, atTen));
    // The component's own delayed build is still pending here. It has to outlive the scene and
    // arrives once three more seconds have passed.
    ASSERT_TRUE(SwitchTo("A"));
    EXPECT_THAT(TakeRecords(), IsEmpty());
    Pass(3);
    EXPECT_THAT(TakeRecords(), ElementsAre(atTen));
}

TEST_F(NotificationsTest, ARepeatingReminderIsScheduledOncePerInstallation) {
    // A rate of 0 schedules in both runs. It goes first and uses the same id, so a mark left by it
    // would stop the repeating reminder, which must still be scheduled once.
    for (const auto& [rate, expected] : {std::pair{"0", 2}, {"1000", 1}}) {
        for (int run = 0; run < 2; ++run) {
            BootBuilder(std::string("localizedText: [{lang: English}], info: {id: 5, repeatRate: ") + rate + "}");
            Pass(3.1f);
        }
        EXPECT_THAT(TakeRecords(), SizeIs(expected));
    }
    EXPECT_EQ(Preferences::GetString("BuildNotify_5"), "1");
}

TEST_F(NotificationsTest, TheTextIsInTheDevicesLanguageElseEnglishElseTheFirst) {
    Settings.Platform.Device.Language = "French";
    // With the automatic build off, the records come from the explicit `Build` calls alone.
    BootBuilder("awakeBuild: false");
    auto& reminder = ComponentAt<NotificationBuilder>("Reminder");
    reminder.Build();
    EXPECT_THAT(TakeErrors(), ElementsAre("NotificationBuilder: localized text for not found."));
    // The languages are added from the weakest claim to the strongest: German is merely the first,
    // English displaces it, and the device's French displaces both.
    for (const std::string language : {"German", "English", "French"}) {
        reminder.localizedText.push_back({language, "Title", language});
        reminder.Build();
        EXPECT_THAT(TakeRecords(), ElementsAre(HasSubstr(R"("title":"Title","message":")" + language)));
    }
}

TEST_F(NotificationsTest, TheOperatorsTestPushIsScheduledAndTheGameQuits) {
    Boot();
    NativeNotifications::AddTestButtonToHiddenMenu(CanvasConstructor::CreateSimpleCanvas());
    NodeAt("Button").SetSize(Vec2(100));
    Tap(NodeAt("Button"));
    // The expected prefix ends at whole seconds, ten after the start, and leaves the milliseconds
    // open.
    EXPECT_THAT(TakeRecords(),
                ElementsAre(StartsWith(
                    R"({"id":10020,"title":"Test Title","message":"Test message","targetTime":1774737010)")));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(NotificationsTest, TheShippedReminderSpeaksEveryLanguageOfTheGame) {
    Boot();
    const auto reminder =
        ServiceContainer::Instantiate(*Resources::Load<Template>("Reminder"))->GetComponent<NotificationBuilder>();
    for (const Language language : ZRQSettings::settings().available_languages) {
        // `SelectText` falls back to another language, so getting a text proves nothing. Comparing
        // its language exposes a missing translation.
        EXPECT_EQ(reminder->SelectText(EnumName(language))->lang, EnumName(language));
    }
    Pass(3.1f);
    EXPECT_THAT(TakeRecords(), SizeIs(1));
}

}  // namespace
}  // namespace zrq
