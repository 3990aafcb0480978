/*
 * Darkens the screen as a scene switch does, but keeps the current scene and calls screen_changed
 * instead. Both handlers fade in, get to OnScreenObscured and pass through ContinueLoad to
 * LoadAction, which waits, completes the transition and fires the callback. One handler can wait
 * for an advertisement in between. The other asks the offers, and may lay an offer's scene over
 * the current one until CompleteOffer leads back to LoadAction.
 */
#include "zrq/core/scenes/simulated_transitions.h"

#include "engine/audio/audio_source.h"
#include "engine/timing/time.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/core/analytics_manager.h"
#include "zrq/core/scenes/scene_loader_base.h"
#include "zrq/core/scenes/service_fade.h"

namespace zrq {

using namespace engine;

namespace {

using Loader = SceneLoaderBase;

/// The scene beneath has a listener already.
void DisableListener(const Scene& scene) {
    // Looks at the direct children of the root and stops at the first listener. A scene that is
    // not loaded is left alone, and its root is not touched.
    for (int i = 0; scene.IsLoaded() && i < scene.Root->ChildCount(); ++i) {
        if (const auto listener = scene.Root->Child(i).GetComponent<AudioListener>()) {
            listener->SetEnabled(false);
            return;
        }
    }
}

}  // namespace

SimulatedTransition::SimulatedTransition(std::string target, Action<> screen_changed, float duration)
    : TransitionHandler(std::move(target), duration), screen_changed(std::move(screen_changed)) {
    // Defaults for a short blackout; the caller can still change them through the setters.
    VisibleLoading(false).FadeColor(Color::Black());
}

void SimulatedTransition::PrepareTransition() {
    Loader::LogMessage("Prepare simulation transition without change scene");
    FadeIn({this, &SimulatedTransition::OnScreenObscured});
}

Routine SimulatedTransition::WaitUntilReady(double startTime) {
    if (handle_loadables && Loader::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        co_await LoadResources();
    }
    co_await WaitRestOfAnimation(startTime);
    // Holds the screen dark until AllowSceneActivation(true) has been called.
    while (!allow_done_transition) {
        co_await NextFrame();
    }
}

void SimulatedTransition::CompleteAndChangeScreen() {
    // Completing first means that the fade-out has been requested and the loader told before
    // screen_changed runs, so the callback may ask for a new transition.
    Complete();
    Loader::LogMessage("Simulation call Screen Changed event");
    Utils::Try(Loader::LogTag() + "On Screen Changed", screen_changed);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads, float duration)
    : SimulatedTransition(Loader::transition_simulation, std::move(screen_changed), duration),
      show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::OnScreenObscured() {
    ScreenObscured();
    // With no advertisement to show, or one already on the screen, the transition goes on without
    // waiting.
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) {
        ContinueLoad();
    } else {
        // Subscribed before show_ads, so that a closing reported during that call is not missed.
        WaitForAdvertisement();
        show_ads();
    }
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitUntilReady(Time::RealNow());
    CompleteAndChangeScreen();
}

// The base gets a copy of the name. Bases are initialized before members, so the move into
// transition_name comes after that copy.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, Action<> screen_changed,
                                                                     float duration)
    : SimulatedTransition(name, std::move(screen_changed), duration), transition_name(std::move(name)) {}

void SimulationTransitionOffersHandler::OnScreenObscured() {
    ScreenObscured();
    // The offers see a switch that leaves transition_name, so this is the name an offer must have
    // in its ScenesList to match.
    switch (Loader::CheckAllOffers(transition_name, Loader::transition_simulation)) {
        case OfferReply::Skipped:
            ContinueLoad();
            break;
        case OfferReply::ShowWithAds:
            WaitForAdvertisement();
            break;
        case OfferReply::ShownNoAds:
            ShowLoadingUI();
            Loader::LogMessage("Load Offer scene: " + target_scene);
            // Additive, because the scene beneath must still be there when the offer is completed.
            const auto load = SceneManager::LoadAsync(target_scene, LoadMode::Additive);
            loadAction = Run(load ? EnterOfferScene(load) : LoadAction());
            break;
    }
}

Routine SimulationTransitionOffersHandler::EnterOfferScene(std::shared_ptr<SceneOperation> load) {
    // The least duration is counted from here, while the load is already running.
    co_await WaitRestOfAnimation(Time::RealNow());
    while (!load->IsDone) {
        co_await NextFrame();
    }
    const Scene scene = SceneManager::Find(target_scene);
    DisableListener(scene);
    SceneManager::SetActive(scene);
    HideLoadingUI();
    loadAction.reset();  // The way back is a load of its own.
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
}

// Darkens the screen again and then runs LoadAction. This works because EnterOfferScene has reset
// loadAction; ContinueLoad ignores the call while it is set.
void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    Loader::LogMessage("Complete offer");
    FadeIn({this, &TransitionHandler::ContinueLoad});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const double startTime = Time::RealNow();
    // The names differ once an offer has redirected the transition. Its scene is unloaded and the
    // name put back, and the time this takes counts towards the least duration.
    if (target_scene != transition_name) {
        const auto unload = SceneManager::UnloadAsync(SceneManager::Find(target_scene));
        while (!unload->IsDone) {
            co_await NextFrame();
        }
        target_scene = transition_name;
    }
    co_await WaitUntilReady(startTime);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndChangeScreen();
}

}  // namespace zrq
