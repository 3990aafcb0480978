/*
 * Opens and shuts a panel by scaling its node between 0 and 1. ShowPannel records the wanted state
 * first, then takes the instant or the tweened path; nodes go on before growing and off after
 * shrinking. A panel with contains_external_links also registers with OrderedViewsManager, and
 * OnVisibilityChanged takes the news that it is covered or free again.
 */
#include "zrq/core/service_ui/dialogue_panel.h"

#include "engine/timing/time.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/widgets/do_smooth_instruction.h"

namespace zrq {

using namespace engine;

void DialoguePanel::Awake() {
    blocker_handler = PointerClickHandler::On(*blocker);
}

void DialoguePanel::Start() {
    ShowPannel(false, false);
}

void DialoguePanel::OnEnable() {
    blocker_handler->click += {this, &DialoguePanel::OnBlockerPointerClick};
}

void DialoguePanel::OnDisable() {
    if (blocker_handler) {
        blocker_handler->click -= {this, &DialoguePanel::OnBlockerPointerClick};
    }
    if (contains_external_links) {
        OrderedViewsManager::RemoveView(this);
    }
}

void DialoguePanel::OnBlockerPointerClick(const PointerEvent&) {
    // Clicks count only once the animation and one more frame have passed: with 0.2 s and a 0.016
    // s frame, a panel shown at 10 s accepts them after 10.216 s.
    if (Time::RealNow() > timeAllowBlocker) {
        OnBlockerClick();
    }
}

void DialoguePanel::ShowPannel(bool show, bool use_tween) {
    pannelVisible = show;
    timeAllowBlocker = Time::RealNow() + anim_duration + Time::RealDelta();
    if (!IsAlive()) {
        return;
    }
    // A shrinking tween left running could switch the nodes off after the panel has been opened
    // again.
    showRoutine.Stop();
    if (!use_tween) {
        NoTweenAction(show);
    } else if (!show) {
        TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
    } else {
        ActivateView();
        // A higher view may have closed it again as it registered; its blocker must not stay behind.
        pannelVisible ? TweenAnimation(true, {}) : NoTweenAction(false);
    }
}

void DialoguePanel::TweenAnimation(bool show, Action<> complete) {
    if (!IsAlive() || !pannel) {
        complete();
        return;
    }
    const Action<Vec2> setScale(pannel, static_cast<void (Node::*)(Vec2)>(&Node::SetLocalScale));
    // Starts from the present scale, so a panel reversed at 0.6 shrinks from there without a jump.
    DoSmoothInstruction scale(pannel->LocalScale(), Vec2(show ? 1 : 0), anim_duration, setScale);
    showRoutine = CoroutineHandler::Start(scale.SetUnscaleTime(true).OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->SetLocalScale(show ? 1.f : 0.f);
    show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivateView() {
    if (contains_external_links) {
        OrderedViewsManager::AddView(this, order_of_view);
    }
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    if (contains_external_links) {
        OrderedViewsManager::RemoveView(this);
    }
    ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool active) {
    pannel->SetActive(active);
    blocker->SetActive(active);
    OnVisibleChanged(active);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // Hiding for a while leaves pannelVisible as it was.
    if (!disable_on_overlap_view) {
        ActivatePanelObjects(visible);
    } else if (!visible) {
        ShowPannel(false, true);
    }
}

}  // namespace zrq
