/*
 * Turns taps in the rate dialogue into three shared events, for a star, the rate button and the
 * close button. A star tap makes the whole row relight itself and readies the rate button, while
 * RateMeModule listens to the same events to record the answer. Stars and the rate button
 * subscribe in OnEnable and unsubscribe in OnDisable, and they work on components that Awake has
 * fetched before.
 */
#include "game/shell/rate/rate_controls.h"

#include "engine/animation/animation.h"
#include "engine/timing/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/analytics.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/shell/rate/rate_me_module.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace game {
namespace {

constexpr float UnlitAlpha = 100.f / 255;

struct RateEvents {
    Event<bool, float> StarClicked;
    Event<> RateClicked;
    Event<> Close;
};

}  // namespace

void PanelScript::Awake() {
    img = GetComponent<Image>();
}

void PanelScript::OnEnable() {
    // Minus the current alpha as the step takes an image at the target back to 0: at 100/255 the
    // distance is 0, and 100/255 - 100/255 = 0. Update then fades it in again.
    StepAlpha(-img->Alpha());
    animate = true;
    zrq::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    zrq::OrderedViewsManager::RemoveView(this);
}

void PanelScript::Update() {
    if (animate) {
        StepAlpha(Time::RealDelta());
        animate = img->Alpha() != target_alpha;
    }
}

/// A negative step leads away from the target.
void PanelScript::StepAlpha(float step) {
    const float distance = target_alpha - img->Alpha();
    // The last step sets the target itself instead of passing it, so Update can stop on an exact
    // comparison.
    img->SetAlpha(std::abs(distance) <= step ? target_alpha : img->Alpha() + (distance < 0 ? -step : step));
}

Event<bool, float>& StarScript::OnStarClicked() {
    return RunState<RateEvents>().StarClicked;
}

void StarScript::SetActive(bool isLit) {
    starImage->SetAlpha(isLit ? 1 : UnlitAlpha);
}

void StarScript::OnPointerDown(const PointerEvent&) {
    OnStarClicked()(positive, GetNode().Position().x);
}

void StarScript::Awake() {
    starImage = GetComponent<Image>();
}

void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked() += {this, &StarScript::CheckPosition};
}

void StarScript::OnDisable() {
    OnStarClicked() -= {this, &StarScript::CheckPosition};
}

void StarScript::CheckPosition(bool /*isPositive*/, float x) {
    // The tapped star hears its own event too. With stars at x 1, 2 and 3, a tap on the second
    // lights 1 and 2 and dims 3, whatever was lit before.
    SetActive(GetNode().Position().x <= x);
}

void CustomStarScript::SetActive(bool isLit) {
    starImage->SetSprite(isLit ? m_OnImage : m_OffImage);
}

Event<>& RateButtonScript::OnRateClicked() {
    return RunState<RateEvents>().RateClicked;
}

void RateButtonScript::OnPointerClick(const PointerEvent&) {
    if (ignoreStars) {
        // Has to come before the event, because RateMeModule::OnRateClicked reads this flag to
        // tell a good rating from a bad one.
        RateMeModule::positive() = true;
    }
    if (btn->IsInteractable()) {
        OnRateClicked()();
    }
}

void RateButtonScript::Awake() {
    btn = GetComponent<Button>();
}

void RateButtonScript::OnEnable() {
    if (!ignoreStars) {
        SetReady(false);
        StarScript::OnStarClicked() += {this, &RateButtonScript::OnStarClicked};
    }
}

void RateButtonScript::OnDisable() {
    StarScript::OnStarClicked() -= {this, &RateButtonScript::OnStarClicked};
}

void RateButtonScript::SetReady(bool isReady) {
    btn->SetInteractable(isReady);
    if (animator) {
        animator->SetEnabled(isReady);
    }
}

Event<>& CloseButton::OnClose() {
    return RunState<RateEvents>().Close;
}

void CloseButton::OnPointerClick(const PointerEvent&) {
    // RateMeModule subscribes when its state is first used, so the scene switch below serves a
    // dialogue that runs without the module.
    if (OnClose()) {
        OnClose()();
    } else {
        zrq::SceneLoaderBase::SwitchToScene(zrq::SceneLoaderBase::first_scene());
    }
}

void TextScript::Awake() {
    rateMeText = GetComponent<Text>();
}

void TextScript::OnEnable() {
    // Read on each enabling, so a language changed in between shows the next time.
    rateMeText->SetText(RateMeModule::GetLocalisedText());
}

void VoteButton::Awake() {
    Button->OnClick += [] { PopupManager::Instance().AddParentPopupToQueue(&RateMeModule::RateApplication); };
}

void VoterPopup::Awake() {
    SoundManager::PlaySound(SoundConstants::VoterPopupOpenedConst);
    AnalyticsManager::LogNewEvent(AnalyticConstants::VotePopupOpen, AnalyticConstants::VotePopupOpen, "");
    m_PopupAnimation->Animate(true, {});
}

}  // namespace game
