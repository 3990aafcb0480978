/*
 * Links out of the game: one component passes visibility changes on to calls set in the scene, the
 * others open an address when clicked. Platform differences are settled at the moment of the
 * click.
 */
#include "zrq/core/widgets/links.h"

#include "engine/system/application.h"
#include "zrq/core/settings.h"

namespace zrq {

using namespace engine;

namespace {

constexpr int StaticLinkOrder = -100;

bool IsIos() {
    return Application::GetPlatform() == PlatformKind::Ios;
}

}  // namespace

void ExternalLinkComponent::Show(bool visible) {
    for (const MethodCall& call : visible ? OnExternalLinkShow : OnExternalLinkHide) {
        call();
    }
}

void ExternalLinkComponent::OnEnable() {
    // Static links register with a lower order than the others, -100 against 0.
    OrderedViewsManager::AddView(this, is_static ? StaticLinkOrder : 0);
}

void ExternalLinkComponent::OnDisable() {
    OrderedViewsManager::RemoveView(this);
}

const std::string& OpenPolicyURL::GetURL() const {
    const auto& settings = ZRQSettings::settings();
    // Platforms other than iOS share the Android addresses.
    if (IsIos()) {
        return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    }
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Start() {
    if (GetURL().empty()) {
        GetNode().SetActive(false);
    }
}

void OpenPolicyURL::Click(const PointerEvent&) {
    Application::OpenUrl(GetURL());
}

OpenURL::OpenURL() : URL(ZRQSettings::settings().publisher_url) {}

void OpenURL::Click(const PointerEvent&) {
    // The override counts only on iOS, and only if it is filled in; otherwise `URL` serves there
    // too.
    Application::OpenUrl(IsIos() && !overrideForIOS.empty() ? overrideForIOS : URL);
}

}  // namespace zrq
