/*
 * Carries a scene switch from the request to the cleared screen. IsValid accepts a handler and
 * queues NextFrameInit, which calls the subclass's PrepareTransition; after the fade-in the offers
 * are asked, and ContinueLoad starts LoadAction at once or when an advertisement has closed.
 * TransitionHandlerMain loads the target straight from the current scene, while TransitionViaEmpty
 * first swaps that for an empty one. Routines and callbacks hold shared pointers to the handler,
 * so it must be owned by a shared_ptr.
 */
#include "zrq/core/scenes/transition_handler.h"

#include "engine/timing/time.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/scenes/service_fade.h"
#include "zrq/core/service_ui/warning_panel.h"

namespace zrq {

using namespace engine;

namespace {

using Loader = SceneLoaderBase;

constexpr float FirstProgress = 0.01f;

// A negative duration stands for the loader's default; 0 is kept and means an instant fade.
float DurationOrDefault(float duration) {
    return duration < 0 ? Loader::transition_duration() : duration;
}

// The unused parameter lives in the coroutine frame and keeps the handler alive until the inner
// routine, which has just a plain this, has ended.
Routine KeepAliveDuring(std::shared_ptr<TransitionHandler> /*handler*/, Routine routine) {
    co_await routine;
}

}  // namespace

TransitionHandler::TransitionHandler(std::string target, float duration) : target_scene(std::move(target)) {
    FadeInDuration(duration).FadeOutDuration(duration);
}

TransitionHandler& TransitionHandler::FadeInDuration(float duration) {
    fade_in_duration = DurationOrDefault(duration);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float duration) {
    fade_out_duration = DurationOrDefault(duration);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
    handle_loadables = handle;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

// The loading UI's own minimum counts only if that UI is shown: with an animation of 1 second and
// a UI minimum of 2, the result is 2 when visible and 1 when hidden.
float TransitionHandler::MinLoadDuration() const {
    return visible_loading_ui ? std::max(animation_duration, ServiceFade::MinLoadingDuration()) : animation_duration;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    Loader::LogMessage("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

// May be called before or during the load, since the waiting routines read the flag again on each
// frame.
TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    Loader::LogMessage(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
    allow_done_transition = allow;
    return *this;
}

// Acts on whichever handler is registered with the loader. It may not have begun to load, hence
// the empty handle, and a fade-out of 0 clears the screen without delay.
void TransitionHandler::Stop() {
    if (const auto handler = Loader::GetTransitionHandler()) {
        Loader::LogMessage("Stop transition action");
        CoroutineHandler::Stop(handler->loadAction.value_or(RoutineHandle()));
        handler->fade_out_duration = 0;
        handler->Complete();
    }
}

// More than a check: a true result has already queued the start of the transition. A handler whose
// loadAction is set has been used and is refused.
bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == Loader::none_scene) {
        Loader::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    if (loadAction) {
        Loader::LogMessage("The current transition is considered completed and cannot be reused.", true);
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    // The delay to the next frame leaves the caller time to chain setters after the request.
    NextFrameCall::Add([self = shared_from_this()] { self->NextFrameInit(); });
    return true;
}

void TransitionHandler::NextFrameInit() {
    // If IsValid was called twice before the frame came, two calls are queued; the first moves the
    // state on and the second ends here.
    if (loadState != loadStateWaitOfPrepare) {
        Loader::LogMessage("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) {
        Loader::LogMessage("Call Screen Obscured event");
        Loader::ScreenObscured();
    }
}

// Both Skipped and ShownNoAds go on at once; in the second case the offer has already redirected
// the target. The reply is handed back for callers that must adjust the overlay.
OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = Loader::CheckAllOffers(current_scene, target_scene);
    if (reply == OfferReply::ShowWithAds) {
        WaitForAdvertisement();
    } else {
        ContinueLoad();
    }
    return reply;
}

// Starts LoadAction once per use. Offers, advertisements and fades can all lead here, and later
// calls are ignored while loadAction is set.
void TransitionHandler::ContinueLoad() {
    if (loadAction) {
        Loader::LogMessage(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
        return;
    }
    Loader::LogMessage("Continue load: " + target_scene);
    loadAction.emplace();  // It counts as used from the routine's first step.
    loadAction = Run(LoadAction());
}

void TransitionHandler::WaitForAdvertisement() {
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

// The opening of the advertisement is reported here too and is passed over; the closing one ends
// the subscription.
void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adVisible) {
    if (!adVisible) {
        // Keeps the handler alive to the end of this call, even if the subscription being removed
        // held the last reference.
        const auto self = shared_from_this();
        AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
        Loader::LogMessage("Continue transition after all offers done");
        ContinueLoad();
    }
}

// The loading UI goes first, so that it is not on the screen while the overlay clears.
void TransitionHandler::Complete() {
    HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
    Loader::CompleteTransition();
}

void TransitionHandler::FadeIn(Action<> next) {
    // The caller's next holds a plain this, so self is captured as well to keep the handler alive
    // until the fade calls back.
    ServiceFade::FadeScreen(
        1, fade_in_duration, [self = shared_from_this(), next = std::move(next)] { next(); }, fade_color);
}

RoutineHandle TransitionHandler::Run(Routine routine) {
    return CoroutineHandler::Start(KeepAliveDuring(shared_from_this(), std::move(routine)));
}

void TransitionHandler::ShowLoadingUI() const {
    if (visible_loading_ui) {
        ServiceFade::ShowLoadingUI();
    }
}

void TransitionHandler::HideLoadingUI() const {
    if (visible_loading_ui) {
        ServiceFade::HideLoadingUI();
    }
}

Routine TransitionHandler::LoadResources() {
    const Routine queue = Loader::LoadResourcesAction();
    if (queue) {
        co_await queue;
    } else {
        // Even without a queue one frame passes before the load goes on.
        co_await NextFrame();
    }
}

Routine TransitionHandler::WaitRestOfAnimation(double startTime) const {
    const auto rest = static_cast<float>(startTime + MinLoadDuration() - Time::RealNow());
    if (rest > 0) {
        co_await RealSeconds(rest);
    }
}

TransitionHandler& SceneReplacingTransition::AllowSceneActivation(bool allow) {
    // Before the load there is no operation yet; LoadTarget then copies the stored flag to it.
    if (operation) {
        operation->AllowSceneActivation = allow;
    }
    return TransitionHandler::AllowSceneActivation(allow);
}

// Shared by both ways of switching. The scale and offset fit the load into the whole progress:
// with 0.5 and 0.6, half a load reports 0.85, and the sum is capped at 1.
Routine SceneReplacingTransition::LoadTarget(float scale, float offset) {
    const double startTime = Time::RealNow();
    if (handle_loadables) {
        co_await LoadResources();
    }
    if (!StartLoad()) {
        // There is nowhere to go: the transition stays registered and the screen dark.
        Loader::LogMessage("First scene " + target_scene + " are not found.", true);
        WarningPanel::ShowNoConnection(true, true);
        co_return;
    }
    // Passes on a flag that was set before the operation existed.
    operation->AllowSceneActivation = allow_done_transition;
    co_await WaitRestOfAnimation(startTime);
    while (!operation->IsDone) {
        Loader::ChangeLoadProgress(std::min(operation->Progress * scale + offset, 1.f));
        co_await NextFrame();
    }
    Loader::ChangeLoadProgress(1);
    // A finished operation is not enough: the leave to go on must be given and the target must be
    // the active scene, or the overlay would clear too early.
    while (!allow_done_transition || !IsTargetActive()) {
        co_await NextFrame();
    }
    Complete();
}

bool SceneReplacingTransition::StartLoad() {
    Loader::LogMessage("Load target scene: " + target_scene);
    operation = SceneManager::LoadAsync(target_scene);
    if (!operation && target_scene != Loader::first_scene()) {
        // The target is renamed along with the fallback, because IsTargetActive waits for the
        // scene of this name. The result is false only if the first scene cannot be loaded either.
        target_scene = Loader::first_scene();
        operation = SceneManager::LoadAsync(target_scene);
    }
    return operation != nullptr;
}

void TransitionHandlerMain::PrepareTransition() {
    Loader::LogMessage("Prepare default transition");
    FadeIn({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
    // The event comes before the offers are asked, so its listeners run ahead of any offer.
    ScreenObscured();
    CheckAllOffers(Loader::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    ShowLoadingUI();
    Loader::ChangeLoadProgress(FirstProgress);
    co_await LoadTarget(1, 0.05f);
}

bool TransitionHandlerMain::IsTargetActive() const {
    return Utils::EqualsIgnoreCase(Loader::GetCurrentSceneName(), target_scene);
}

void TransitionViaEmpty::PrepareTransition() {
    Loader::LogMessage("Prepare transition via empty");
    FadeIn({this, &TransitionViaEmpty::OnScreenObscured});
}

void TransitionViaEmpty::OnScreenObscured() {
    ScreenObscured();
    ShowLoadingUI();
    Loader::ChangeLoadProgress(FirstProgress);
    // Remembered now, because the offers are asked after this scene has been unloaded and still
    // need its name.
    current_scene = Loader::GetCurrentSceneName();
    // The handle is not stored in loadAction, since that would make ContinueLoad ignore the call
    // that follows the offers.
    Run(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
    Loader::LogMessage("Load empty scene");
    // Created before the unload, so that one scene is left when the current one goes.
    SceneManager::CreateEmpty(Loader::none_scene);
    const auto unload = SceneManager::UnloadAsync(SceneManager::Find(current_scene));
    while (!unload->IsDone) {
        // The unload fills the first half of the progress; the load of the target goes on from
        // 0.6.
        Loader::ChangeLoadProgress(unload->Progress * 0.5f);
        co_await NextFrame();
    }
    // For the other replies ContinueLoad has already been called inside this check, so nothing is
    // left to do here.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) {
        ServiceFade::SetAlpha(0);  // Let the advertisement be seen.
    }
}

Routine TransitionViaEmpty::LoadAction() {
    // Makes the screen dark again after an advertisement for which the overlay was cleared.
    ServiceFade::SetAlpha(1);
    co_await LoadTarget(0.5f, 0.6f);
}

bool TransitionViaEmpty::IsTargetActive() const {
    return Loader::IsSceneActive(target_scene);
}

}  // namespace zrq
