#pragma once

#include <functional>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/system/application.h"
#include "zrq/prelude.h"

namespace zrq {

class WarningPanel;

/// Holds a routine until the network may be used, and meanwhile shows a box that says why:
///
///     for (auto wait = NetworkReachabilityHandler::WaitAllowLoading(); wait.Advance();) co_await NextFrame();
class WaitAllowInternet {
public:
    using Predicate = std::function<bool()>;

    /// The wait is given up when `isStillWaiting` says no; no box shows while `isDisplayDialog` does.
    WaitAllowInternet(Predicate isStillWaiting, Predicate isDisplayDialog)
        : IsStillWaitReachable(std::move(isStillWaiting)), isDisplayDialog(std::move(isDisplayDialog)) {}

    /// The user's choice for this run.
    static bool& isUseWiFiOnly();

    /// Takes this frame's step, and tells whether to go on waiting.
    bool Advance();
    void Reset() {}

private:
    void OpenDialog();
    void CloseDialog();

    Predicate IsStillWaitReachable;
    Predicate isDisplayDialog;
    bool dialogVisible = false;
    std::optional<engine::NetworkReachability> currentReachability;
    Ref<WarningPanel> panel;
};

class NetworkReachabilityHandler {
public:
    static WaitAllowInternet WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = {},
                                              WaitAllowInternet::Predicate isDisplayDialog = {}) {
        return {std::move(IsStillWaitReachable), std::move(isDisplayDialog)};
    }
    static bool& isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static std::string LangTextWaitNetworcConnection();
};

/// Shows a placeholder while there is no internet.
class NoInternetPlug : public Component, public engine::IPointerDownHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    void Check();

    Ref<Node> plug;
    bool forAssetBundlesOnly = false;
    RoutineHandle action;

    BOOST_DESCRIBE_CLASS(NoInternetPlug, (Component), (), (), (plug, forAssetBundlesOnly))
};

}  // namespace zrq
