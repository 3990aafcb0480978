/*
 * Polls the network once per Advance and shows a box while its use is not allowed: a progress
 * message when offline, a question when only mobile data is reachable. The answer is kept in the
 * run state, so all waits share it. NoInternetPlug works apart from this, switching its
 * placeholder by a repeated check.
 */
#include "zrq/core/service_ui/network_wait.h"

#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/service_ui/fixed_text.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

namespace {

struct State {
    bool IsUseWiFiOnly = false;
};

bool IsOffline() {
    return Application::Reachability() == NetworkReachability::NotReachable;
}

WarningPanel& AskAboutMobileData() {
    WarningPanel& box = WarningPanel::Show(
        FixedText("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only"), true, false);
    // A box that gives no toggle value counts as WiFi only. Cancelling, in contrast, permits
    // mobile data.
    const auto keepChoice = [&box] { WaitAllowInternet::isUseWiFiOnly() = box.TryGetToggleValue().value_or(true); };
    return box.SetToggle(FixedText("Использовать WiFi сеть", "Using WiFi only"), {}, true)
        .OnAccept({&box, keepChoice}, true)
        .OnCancel([] { WaitAllowInternet::isUseWiFiOnly() = false; }, true);
}

}  // namespace

bool& WaitAllowInternet::isUseWiFiOnly() {
    return RunState<State>().IsUseWiFiOnly;
}

bool WaitAllowInternet::Advance() {
    const NetworkReachability reachability = Application::Reachability();
    const bool isAllowed = reachability == NetworkReachability::ReachableViaLocalAreaNetwork ||
                           (reachability == NetworkReachability::ReachableViaCarrierDataNetwork && !isUseWiFiOnly());
    // Without a predicate the wait ends only when the network is allowed.
    if (isAllowed || (IsStillWaitReachable && !IsStillWaitReachable())) {
        CloseDialog();
        return false;
    }
    // A change of network closes the old box in one call, and the next call opens the one that
    // fits. The first call finds currentReachability empty, which differs from any value, so a box
    // opens on the second call at the earliest. An answer does not clear dialogVisible, so the
    // question is not repeated while nothing changes.
    if (std::exchange(currentReachability, reachability) != reachability || (isDisplayDialog && !isDisplayDialog())) {
        CloseDialog();
    } else if (!dialogVisible) {
        OpenDialog();
    }
    return true;
}

void WaitAllowInternet::OpenDialog() {
    panel = IsOffline() ? WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, false)
                              .SetEndlessProgress(true)
                        : AskAboutMobileData();
    dialogVisible = true;
}

void WaitAllowInternet::CloseDialog() {
    if (panel) {
        panel->HideMessage();
    }
    dialogVisible = false;
}

std::string NetworkReachabilityHandler::LangTextWaitNetworcConnection() {
    return FixedText("Ожидание сетевого подключения", "Waiting for network connection");
}

void NoInternetPlug::OnEnable() {
    if (!forAssetBundlesOnly || ZRQSettings::settings().asset_bundle_storage_enabled) {
        Check();
        action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Check}, 1, false, true);
    }
}

void NoInternetPlug::OnDisable() {
    action.Stop();
}

void NoInternetPlug::OnPointerDown(const PointerEvent&) {
    // The routine runs only if OnEnable found the check to be needed, so otherwise a press selects
    // nothing.
    if (action.IsRunning() && IsOffline()) {
        Pointers::SetSelected(GetNode());
    }
}

void NoInternetPlug::Check() {
    plug->SetActive(IsOffline());
}

}  // namespace zrq
