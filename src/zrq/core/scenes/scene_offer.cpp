/*
 * Decides when an offer may put its own scene in the way of a switch, and takes the player onward
 * afterwards. The loader's walk calls TryShow, which checks the delay, the network and the scene
 * left, then redirects the loader's target to the offer's scene. OnComplete restarts the delay and
 * resumes the interrupted switch. The sleepless offer uses the same walk just to set the sleep
 * timeout, and lets it go on.
 */
#include "zrq/core/scenes/scene_offer.h"

#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

using namespace engine;

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // A registered transition finishes the offer in its own way. Without one, the loader switches
    // to the scene that CheckAllOffers suspended.
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) {
        transition->CompleteOffer(offer);
        return;
    }
    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    SceneLoaderBase::LogMessage("Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended);
}

// An offer without scenes to act on, or whose own scene cannot be loaded, stays out of the list.
// The missing scene is reported in debug builds only.
bool SceneOfferBase::IsEmpty() {
    if (ScenesList().empty()) {
        return true;
    }
    const std::string scene = OfferScene();
    if (scene.empty() || scene == SceneLoaderBase::none_scene) {
        return true;
    }
    const bool isMissing = !SceneExistInBuild(scene);
    if (isMissing && Application::IsDebugBuild()) {
        Log::Error(TypeName(typeid(*this)) + ": scene " + scene + " in build not found and offer logic is disabled.");
    }
    return isMissing;
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        Log::Error("You can't call transition to " + target_scene +
                   "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    if ((allowOnSameScene || current_scene != target_scene) && IsDelayShowPassed(current_scene) &&
        CanBeShown(current_scene)) {
        // OnShow runs before the redirect, so an override that reads target_scene() does not yet
        // get the offer's own scene from this call.
        const OfferReply reply = OnShow(current_scene);
        SceneLoaderBase::SetTargetScene(OfferScene());
        return reply;
    }
    return OfferReply::Skipped;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Application::Reachability() != NetworkReachability::NotReachable && ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
    // Stamped before CompleteOffer, which can start a switch that asks this offer again.
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

// The comparison is strict: with an interval of 65 and a completion at 100, the offer may show
// after 165. The lowest float as the start value lets the first showing pass.
bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    return Time::Now() > last_show_time + Interval(current_scene);
}

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
    return SceneManager::CanLoad(scene_name);
}

// An offer that keeps the screen awake everywhere applies that once here and reports itself empty,
// as it need not be asked on each switch.
bool SleeplessSceneBaseOffer::IsEmpty() {
    if (IsNeverSleepScreen()) {
        SetSleepTimeout(true);
        return true;
    }
    return ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (ScenesList().empty()) {
        // The usual timeout is restored here because the walk removes the offer right after a
        // false reply.
        SetSleepTimeout(false);
        return false;
    }
    return true;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // A reload of the same scene leaves the timeout as it is.
    if (current_scene != target_scene) {
        SetSleepTimeout(IsNotSleep(target_scene));
    }
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    constexpr int usualSeconds = 60;
    Screen::SetSleepTimeout(neverSleep ? Screen::NeverSleep : usualSeconds);
}

}  // namespace zrq
