/*
 * Moves the opacity of a full-screen overlay in real time and tells receivers when the screen gets
 * dark or has cleared. Static calls go to the overlay agent; without one, FadeScreen tells the
 * receivers and calls back at once. The shared state holds the one running job, and a new fade
 * first finishes the old one, callback included. EndFade switches off a cleared overlay before it
 * tells the receivers and calls back.
 */
#include "zrq/core/scenes/service_fade.h"

#include "engine/system/log.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/utils.h"

namespace zrq {

using namespace engine;

namespace {

// The opacities at which the screen counts as getting dark and as fully visible.
constexpr float DarkAbove = 0.9f;
constexpr float ClearBelow = 0.01f;
constexpr float DarkAboveWithoutOverlay = 0.99f;
constexpr float ClearBelowWithoutOverlay = 0.1f;

}  // namespace

// Owned jointly by the shared state and by its routine, so either may let go first.
struct ServiceFade::FadeJob {
    static Routine Run(std::shared_ptr<FadeJob> fade);

    /// Cuts the fade short: it calls back, but the overlay stays as it is.
    void Finish() {
        multiplier = 0;
        job.Stop();
        // The exchange empties the field before the call, so the callback cannot run a second time
        // from this job.
        Utils::Try("Service Fade Callback", std::exchange(callback, {}));
    }

    float multiplier;  ///< Opacity a second.
    float alpha;
    Ref<CanvasGroup> target;
    Action<> callback;
    RoutineHandle job;
};

struct ServiceFade::State {
    ListenerList<Receiver> fade_receivers;
    std::shared_ptr<FadeJob> fadeJob;
};

Routine ServiceFade::FadeJob::Run(std::shared_ptr<FadeJob> fade) {
    // Ends at the exact target opacity, when the overlay is gone, or when the multiplier is 0. At
    // a multiplier of 2, a frame of 0.05 seconds moves the opacity by 0.1.
    while (fade->multiplier > 0 && fade->target && fade->target->Alpha != fade->alpha) {
        fade->target->Alpha =
            Utils::MoveTowards(fade->target->Alpha, fade->alpha, Time::RealDelta() * fade->multiplier);
        co_await NextFrame();
    }
    // Released before EndFade, so that a callback which starts the next fade does not find this
    // one still running and cut it short.
    RunState<State>().fadeJob.reset();
    EndFade(fade->alpha, fade->callback);
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action<> callback, Color background_color) {
    if (CheckOverlay()) {
        return agent()->Fade(target_alpha, duration, std::move(callback), background_color);
    }
    // With no overlay the outcome is reported straight away: a target of 1 counts as dark, 0 as
    // visible, and 0.5 tells the receivers nothing.
    if (target_alpha > DarkAboveWithoutOverlay) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    } else if (target_alpha < ClearBelowWithoutOverlay) {
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    callback();
    return {};
}

void ServiceFade::SceneTransition(bool open, Action<> callback, float fade_time) {
    FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (CheckOverlay()) {
        // Otherwise the running fade would move the opacity away again on its next frame.
        FinishRunningFade();
        agent()->fade_group->Alpha = target_alpha;
    }
}

void ServiceFade::ShowLoadingUI() {
    SetLoadingUIActive(true);
}

void ServiceFade::HideLoadingUI() {
    SetLoadingUIActive(false);
}

float ServiceFade::MinLoadingDuration() {
    const auto fade = agent();
    return fade ? fade->min_loading_duration : 0;
}

void ServiceFade::AddReceiver(Receiver receiver) {
    if (!FindEqual(receiver)) {
        fade_receivers().Add(receiver);
    }
}

void ServiceFade::RemoveReceiver(Receiver receiver) {
    fade_receivers().Remove(FindEqual(receiver));
}

void ServiceFade::Awake() {
    AgentObject::Awake();
    // The overlay starts out switched off; Fade turns it on when the screen is to go dark. The
    // template's colour is remembered for fades that pass a clear colour.
    if (IsAgent()) {
        children = GetNode().Children();
        fade_group = GetComponent<CanvasGroup>();
        background = GetComponent<Graphic>();
        default_color = background->GetColor();
        GetNode().SetActive(false);
    }
}

ListenerList<ServiceFade::Receiver>& ServiceFade::fade_receivers() {
    return RunState<State>().fade_receivers;
}

// Compares through the receiver's own Equals. A receiver that is empty or whose object is gone
// equals nothing, and the result is then an empty reference.
ServiceFade::Receiver ServiceFade::FindEqual(const Receiver& receiver) {
    for (const Receiver& held : fade_receivers().ToVector()) {
        bool isEqual = false;
        Utils::Try("ServiceFade", [&] { isEqual = held && receiver && held.Get()->Equals(*receiver.Get()); });
        if (isEqual) {
            return held;
        }
    }
    return {};
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*news)()) {
    fade_receivers().Walk([&](const Receiver& receiver) {
        if (receiver) {
            Utils::Try("ServiceFade", [&] { (receiver.Get()->*news)(); });
        } else {
            // Receivers whose object is gone are dropped here, as the news comes round.
            fade_receivers().Remove(receiver);
        }
    });
}

bool ServiceFade::CheckOverlay() {
    return CheckUIAgent("FadeScreen", true) && agent();
}

void ServiceFade::FinishRunningFade() {
    // Its callback may start yet another.
    while (const auto running = std::exchange(RunState<State>().fadeJob, nullptr)) {
        Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
        running->Finish();
    }
}

void ServiceFade::SetLoadingUIActive(bool active) {
    if (const auto fade = agent()) {
        for (const auto& child : fade->children) {
            child->SetActive(active);
        }
    }
}

RoutineHandle ServiceFade::Fade(float target_alpha, float duration, Action<> callback, Color color) {
    // Comes first, because the old fade's callback may itself change the colour or the opacity.
    FinishRunningFade();
    background->SetColor(color == Color::Clear() ? default_color : color);
    // The receivers hear of darkness when the fade begins, not when it ends. A target of 0.9 or
    // less does not switch the overlay on.
    if (target_alpha > DarkAbove) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        GetNode().SetActive(true);
    }
    if (duration <= 0) {
        fade_group->Alpha = target_alpha;
        EndFade(target_alpha, callback);
        return {};
    }
    // Run waits for exact equality, so the target has to lie between 0 and 1.
    const float alpha = Clamp01(target_alpha);
    const auto fade = std::make_shared<FadeJob>(
        FadeJob{Utils::CalcMultiplier(fade_group->Alpha, alpha, duration), alpha, fade_group, std::move(callback)});
    // Stored before the start: a fade that is already at its target may end in its first step, and
    // the reset in Run must come after this assignment.
    RunState<State>().fadeJob = fade;
    fade->job = CoroutineHandler::Start(FadeJob::Run(fade));
    return fade->job;
}

// Reached by instant fades and by those that run to their end, but not by a fade that Finish cuts
// short. The callback comes last, when the overlay is off and the receivers know.
void ServiceFade::EndFade(float target_alpha, const Action<>& callback) {
    if (target_alpha < ClearBelow) {
        if (const auto fade = agent()) {
            fade->GetNode().SetActive(false);
        }
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    callback();
}

}  // namespace zrq
