#include "zrq/core/store/check_version.h"

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "zrq/basement/awake_static.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/basement/utf8.h"
#include "zrq/core/const_settings.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/core/store/store_pages.h"

namespace zrq {

using namespace engine;

namespace {

constexpr const char* LastCheckKey = "dateVersLastCheck";
constexpr const char* NewVersionKey = "requereVersionUpdateStr";
constexpr const char* FirstSeenKey = "dateFirstRequereUpdate";
constexpr int DaysBetweenChecks = 1;
constexpr int DaysOfGrace = 14;

struct State {
    SafeEvent<Action<const std::string&>> OnVersionChecked;
};

bool IsAndroid() {
    return Application::GetPlatform() == PlatformKind::Android;
}

bool IsNewer(const std::string& version) {
    const auto running = StorePages::ParseVersion(Application::Version());
    const auto offered = StorePages::ParseVersion(version);
    return running && offered && *running < *offered;
}

void ForgetUpdate() {
    Preferences::DeleteKey(FirstSeenKey);
    Preferences::DeleteKey(NewVersionKey);
}

void LogFailure(const std::string& cause) {
    Log::Warning("Check version on market failed! Error:" + cause);
}

Routine Download() {
    const auto request = ApplicationInfoLoader::RequestPage(
        ApplicationInfoLoader::GetAndroidAppInfoURL(ConstSettings::GetApplicationAlias(), Language::English));
    co_await request->Done();
    if (request->HasError()) {
        LogFailure(request->Error());
        ForgetUpdate();
        co_return;
    }
    Utils::SetCurrentTimeToPref(LastCheckKey);
    if (!CheckVersionModule::ParsePage(request->Text())) {
        ForgetUpdate();
    }
}

}  // namespace

void CheckVersionModule::StaticAwake() {
    AwakeStatic::Done(typeid(CheckVersionModule));
    if (IsAndroid()) {
        NextFrameCall::Add(&CheckVersion);
    }
}

void CheckVersionModule::CheckVersion() {
    if (Application::Reachability() != NetworkReachability::NotReachable &&
        Utils::HasTimePassed(LastCheckKey, DaysBetweenChecks, true)) {
        CoroutineHandler::Start(Download());
    } else {
        ShowCheckResult();
    }
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) {
        return;
    }
    WarningPanel& box = WarningPanel::ShowUpdateApplication();
    if (Utils::HasTimePassed(FirstSeenKey, DaysOfGrace, false)) {
        box.OnCancel(&Application::Quit, false).OnFadeClick({}, false);
    } else {
        box.OnCancel({}, true).OnFadeClick({}, true);
    }
}

bool CheckVersionModule::IsAvailableUpdateApp() {
    return IsNewer(Preferences::GetString(NewVersionKey));
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
    const std::string finding = "Version in market: '" + loadedVersion + "'";
    if (IsNewer(loadedVersion)) {
        Preferences::SetString(NewVersionKey, loadedVersion);
        if (!Preferences::HasKey(FirstSeenKey)) {
            Utils::SetCurrentTimeToPref(FirstSeenKey);
        }
        Log::Warning(finding + " need update.");
    } else {
        ForgetUpdate();
        Log::Info(finding + " no update required.");
    }
    OnVersionChecked().Invoke(loadedVersion);
}

bool CheckVersionModule::ParsePage(std::string_view page) {
    using enum StorePages::VersionNote::Kind;
    const auto note = StorePages::FindVersion(page);
    if (!note.Window.empty()) {
        Log::Info(note.Window);
    }
    if (note.Result == NoNumber) {
        LogFailure(" not found version");
    } else if (note.Result == Found) {
        if (const std::size_t length = Utf8::Length(note.Text); length == 4 || length == 5) {
            CompareVersion(note.Text);
            ShowCheckResult();
        } else {
            LogFailure(" wrong version size " + std::to_string(length) + " chars.");
        }
    }
    return note.Result == Found || note.Result == Unreadable;
}

SafeEvent<Action<const std::string&>>& CheckVersionModule::OnVersionChecked() {
    return RunState<State>().OnVersionChecked;
}

void UpdateAppButton::Awake() {
    if (IsAndroid()) {
        if (CheckVersionModule::IsAvailableUpdateApp()) {
            return;
        }
        CheckVersionModule::OnVersionChecked() += {this, &UpdateAppButton::OnVersionChecked};
    }
    GetNode().SetActive(false);
}

void UpdateAppButton::OnDestroy() {
    CheckVersionModule::OnVersionChecked() -= {this, &UpdateAppButton::OnVersionChecked};
}

void UpdateAppButton::OnPointerClick(const PointerEvent&) {
    Application::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

void UpdateAppButton::OnVersionChecked(const std::string&) {
    if (CheckVersionModule::IsAvailableUpdateApp()) {
        GetNode().SetActive(true);
    }
}

}  // namespace zrq
