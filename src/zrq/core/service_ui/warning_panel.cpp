#include "zrq/core/service_ui/warning_panel.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/system/application.h"
#include "engine/timing/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/const_settings.h"
#include "zrq/core/service_ui/fixed_text.h"
#include "zrq/core/widgets/click_handlers.h"
#include "zrq/core/widgets/do_smooth_instruction.h"
#include "zrq/core/widgets/endless_rotation.h"

namespace zrq {

using namespace engine;

namespace {

constexpr float HideSeconds = 0.5f;
constexpr float NoCloseDelay = -10;
constexpr float DimmedAlpha = 0.25f;

const char* PleaseWaitText() {
    switch (Languages::GetLanguage()) {
        case Language::Arabic:
            return "ارجوك انتظر";
        case Language::Chinese:
            return "请耐心等待";
        case Language::French:
            return "S'il vous plaît, attendez";
        case Language::German:
            return "Warten Sie mal";
        case Language::Italian:
            return "Attendere prego";
        case Language::Polish:
            return "Proszę czekać";
        case Language::Portuguese:
            return "Por favor aguarde";
        case Language::Russian:
            return "Пожалуйста, подождите";
        case Language::Spanish:
            return "Por favor espera";
        default:
            return "Please wait";
    }
}

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    SetAgent(nullptr);
    if (!CheckUIAgent("WarningPanel", !layer_above_fade)) {
        CheckAgent();
        agent()->is_empty_prefab = true;
        return *agent();
    }
    WarningPanel& box = *agent();
    if (!layer_above_fade && isOrderedView) {
        OrderedViewsManager::AddView(&box, 0);
    }
    box.Trigger("Show");
    return box;
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetImage(Resources::Load<Sprite>("Nointernet"), true);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& box = Show(FixedText("Пожалуйста, обновите игру!", "Please update!"), true, false);
    const Action<> openStore = [] { Application::OpenUrl(ConstSettings::GetApplicationMarketURL()); };
    return box.SetTitle(FixedText("Вышло важное обновление!", "Update is available!"))
        .OnAccept(Application::GetPlatform() == PlatformKind::Android ? openStore : box.CloseAction(), false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    if (IsShown()) {
        return *agent();
    }
    return Show(FixedText("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                          "Oh, something broken. Please try again later."),
                layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    return Show(PleaseWaitText(), layer_above_fade, externalLink).SetEndlessProgress(true).OnFadeClick({}, true);
}

void WarningPanel::Hide() {
    if (IsShown()) {
        agent()->HideMessage();
    }
}

WarningPanel& WarningPanel::SetMessage(const std::string& message) {
    return ShowText(warning_text, message);
}

WarningPanel& WarningPanel::SetTitle(const std::string& title) {
    return ShowText(tigle_text, title);
}

WarningPanel& WarningPanel::ShowText(const Ref<Text>& element, const std::string& text) {
    if (element) {
        element->GetNode().SetActive(true);
        element->SetText(text);
    }
    return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, Action<bool> on_toggle, bool def_value) {
    if (!toggle) {
        return *this;
    }
    toggle->GetNode().SetActive(!toggle_message.empty());
    if (!toggle_message.empty()) {
        ShowText(toggle_text, toggle_message);
        toggle->OnValueChanged.Clear();
        toggle->SetOn(def_value);
        toggle->OnValueChanged += std::move(on_toggle);
    }
    return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
    return toggle ? std::optional(toggle->IsOn()) : std::nullopt;
}

WarningPanel& WarningPanel::OnAccept(Action<> on_accept, bool close_on_accept) {
    return ShowButton(accept_button, std::move(on_accept), close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(Action<> on_cancel, bool cloase_on_cancel) {
    return ShowButton(cancel_button, std::move(on_cancel), cloase_on_cancel);
}

WarningPanel& WarningPanel::ShowButton(const Ref<Button>& button, Action<> on_click, bool closes) {
    if (button) {
        // The template may keep the buttons in a row that takes no room until one is needed.
        for (Ref<Node> node = button->GetNode(); node && node != &GetNode(); node = node->Parent()) {
            node->SetActive(true);
        }
        button->OnClick += std::move(on_click);
        if (closes) {
            button->OnClick += CloseAction();
        }
    }
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action<> on_fade_click, bool close_on_click) {
    if (!is_empty_prefab) {
        click_on_fade -= CloseAction();
        click_on_fade += std::move(on_fade_click);
        if (close_on_click) {
            click_on_fade += CloseAction();
        }
    }
    return *this;
}

void WarningPanel::OnPointerClick(const PointerEvent& event) {
    // Clicks on the box itself come up to this node too.
    if (!disposed && event.Pressed == &GetNode()) {
        click_on_fade();
    }
}

WarningPanel& WarningPanel::SetImage(std::shared_ptr<Sprite> sprite, bool isBlinking) {
    if (!image) {
        return *this;
    }
    image->GetNode().SetActive(true);
    image->SetSprite(std::move(sprite));
    auto& click = PointerClickHandler::On(image->GetNode()).click;
    click -= {this, &WarningPanel::OnImageClick};
    click += {this, &WarningPanel::OnImageClick};
    if (isBlinking) {
        Blink();
    }
    return *this;
}

void WarningPanel::OnImageClick(const PointerEvent&) {
    accept_button->OnClick();
}

void WarningPanel::Blink() {
    DoSmoothInstruction blink(image->Alpha(), image->Alpha() == 1 ? DimmedAlpha : 1, 1, {image, &Graphic::SetAlpha});
    m_Blinking.Stop();
    // Not on the box, whose routines end when another view covers it.
    m_Blinking = CoroutineHandler::Start(blink.SetUnscaleTime(true).SetLoop(-1, true).Run());
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    if (process_indicator && !endless_process_enabled) {
        process_indicator->GetNode().SetActive(true);
        if (with_rotation) {
            process_indicator->GetNode().AddComponent<EndlessRotation>();
        }
        StartRoutine(EndlessIndicatorAction(process_indicator));
        endless_process_enabled = true;
    }
    return *this;
}

Routine WarningPanel::EndlessIndicatorAction(Ref<Image> fillImage) {
    for (;;) {
        // Mirrored while it empties, so that its tail follows its head round.
        const auto phase = static_cast<float>(std::fmod(Time::RealNow(), 2));
        fillImage->SetFillAmount(1 - std::abs(1 - phase));
        fillImage->GetNode().SetLocalScale({phase < 1 ? 1 : -1, 1});
        co_await NextFrame();
    }
}

void WarningPanel::StopEndlessProgress() {
    if (std::exchange(endless_process_enabled, false)) {
        DestroyImmediate(process_indicator->GetComponent<EndlessRotation>());
        StopAllRoutines();
    }
}

WarningPanel& WarningPanel::SetProgress(float percent) {
    if (!is_empty_prefab) {
        Utils::Try("Warning Panel progress", [&] {
            StopEndlessProgress();
            process_indicator->GetNode().SetActive(true);
            process_indicator->SetFillAmount(percent);
        });
    }
    return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
    if (process_indicator) {
        StopEndlessProgress();
        process_indicator->GetNode().SetActive(false);
    }
    return *this;
}

Action<> WarningPanel::CloseAction() {
    return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
}

void WarningPanel::HideMessage() {
    if (std::exchange(disposed, true)) {
        return;
    }
    if (IsAgent()) {
        SetAgent(nullptr);
    }
    if (is_empty_prefab) {
        OrderedViewsManager::RemoveView(this);
        DestroyImmediate(this);
        return;
    }
    // It is still on the screen for a moment, but a second tap must not answer again.
    for (const auto& button : {accept_button, cancel_button}) {
        if (button) {
            button->OnClick.Clear();
        }
    }
    if (toggle) {
        toggle->OnValueChanged.Clear();
    }
    Trigger("Hide");
    DelayedCallHandler::DelayedCall({this, &WarningPanel::Remove}, HideSeconds, true);
}

WarningPanel& WarningPanel::HideMessage(float delay) {
    if (!is_empty_prefab) {
        close_delay = delay;
    }
    return *this;
}

void WarningPanel::Remove() {
    OrderedViewsManager::RemoveView(this);
    Destroy(GetNode());
}

void WarningPanel::Update() {
    if (close_delay > NoCloseDelay) {
        if (close_delay < 0) {
            HideMessage();
        }
        close_delay -= Time::RealDelta();
    }
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    if (visible && disposed) {
        return;  // Closed while it was covered.
    }
    const bool wasActive = GetNode().IsActiveSelf();
    GetNode().SetActive(visible);
    if (!visible) {
        return;
    }
    SetAgent(this);
    if (!wasActive) {
        Trigger("Show");
        if (endless_process_enabled) {
            StartRoutine(EndlessIndicatorAction(process_indicator));
        }
    }
}

void WarningPanel::Trigger(const std::string& name) const {
    if (animator) {
        animator->SetTrigger(name);
    }
}

}  // namespace zrq
