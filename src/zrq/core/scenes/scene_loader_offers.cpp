// The scene loader's list of offers, and the scene names that their walk keeps.

#include <ranges>

#include "engine/assets/registry.h"
#include "engine/engine.h"
#include "zrq/core/scenes/scene_loader_base.h"

namespace zrq {

using namespace engine;

namespace {

using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

// RunState<State>() hands all functions below the same instance, so the list and the two scene
// names change together during one walk.
struct State {
    Offers offers_list;  ///< By rising priority.
    bool IsBuilt = false;
    std::string previous_scene = SceneLoaderBase::none_scene;
    std::string suspended_scene;
};

// An offer goes behind those of equal priority, and since the walks run backwards it is asked
// before them. With 10, 80, 80 in the list, a new 80 lands at index 3 and is asked first.
void Insert(Offers& offers, const std::shared_ptr<ISceneOffer>& offer) {
    offers.insert(std::ranges::upper_bound(offers, offer->priority(), {}, &ISceneOffer::priority), offer);
}

bool Contains(const Offers& offers, const std::shared_ptr<ISceneOffer>& offer) {
    return std::ranges::find(offers, offer) != offers.end();
}

void LogOffer(const std::string& message, const ISceneOffer& offer) {
    SceneLoaderBase::LogMessage(message + TypeName(typeid(offer)) + ":" + offer.OfferScene());
}

}  // namespace

std::string SceneLoaderBase::GetPreviousSceneName() {
    return RunState<State>().previous_scene;
}

std::string SceneLoaderBase::GetSuspendedSceneName() {
    return RunState<State>().suspended_scene;
}

// Builds the list from the registered types. A second call starts over, so offers that came in
// through AddOffer are lost.
void SceneLoaderBase::InitializeSceneOffers() {
    auto& state = RunState<State>();
    // Set before the loop, so that an offer which reaches offers_list() while it is being created
    // does not start another build.
    state.IsBuilt = true;
    state.offers_list.clear();
    for (const auto& marked : Engine::Types().Extensions<InitializeSceneOfferAttribute>()) {
        Utils::Try(LogTag() + "create offer", [&] {
            // For<T>() leaves Create null when the class does not derive from ISceneOffer.
            if (!marked.Create) {
                LogMessage("Offer " + TypeName(*marked.Type) + " are not ISceneOffer", true);
            } else if (const auto offer = marked.Create(); !offer->IsEmpty()) {
                Insert(state.offers_list, offer);
            }
        });
    }
    LogMessage("Initialize Scene Offers count: " + std::to_string(state.offers_list.size()));
}

Offers& SceneLoaderBase::offers_list() {
    auto& state = RunState<State>();
    if (!state.IsBuilt) {
        InitializeSceneOffers();
    }
    return state.offers_list;
}

// Null, empty and already listed offers are passed over. Contains compares pointers, so two
// objects of one class can both be listed.
void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    if (offer && !offer->IsEmpty() && !Contains(offers_list(), offer)) {
        Insert(offers_list(), offer);
        LogOffer("Add Scene Offer: ", *offer);
    }
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
    auto& state = RunState<State>();
    // A list that was never built has nothing to remove, and asking for removal does not build it.
    if (offer && state.IsBuilt) {
        LogOffer("Remove Scene Offer: ", *offer);
        std::erase(state.offers_list, offer);
    }
}

void SceneLoaderBase::RemoveOffersIf(bool (*matches)(ISceneOffer&)) {
    // A copy, because RemoveOffer erases from the live list during the walk.
    const Offers offers = RunState<State>().offers_list;
    for (const auto& offer : std::views::reverse(offers)) {
        if (matches(*offer)) {
            RemoveOffer(offer);
        }
    }
}

// Asks from the highest priority down until one offer replies something other than Skipped. The
// names are taken by value, so target_scene stays the scene first asked for even when an offer
// redirects the switch.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    const Offers offers = offers_list();  // A copy, for an offer may add and remove offers.
    LogMessage(offers.empty() ? "Check Scene Offers skipped, offers not found"
                              : "Check Scene Offers found: " + std::to_string(offers.size()));
    auto reply = OfferReply::Skipped;
    for (const auto& offer : std::views::reverse(offers)) {
        // An offer asked earlier in this walk may have removed this one. One that was added
        // meanwhile is missing from the copy and waits for the next walk.
        if (!Contains(offers_list(), offer)) {
            continue;
        }
        Utils::Try(LogTag() + "offer", [&] {
            if (offer->IsValid()) {
                reply = offer->TryShow(current_scene, target_scene);
            } else {
                LogOffer("Check Scene Offers removed invalid: ", *offer);
                // The reference points into the copy, which keeps the object alive after this
                // erase.
                std::erase(offers_list(), offer);
            }
        });
        if (reply != OfferReply::Skipped) {
            LogOffer(reply == OfferReply::ShownNoAds ? "Scene Offer redirect to " + GetTargetSceneName() + ": "
                                                     : "Scene Offer Shown with Ads: ",
                     *offer);
            break;
        }
    }
    // Kept for CompleteOffer. If the player goes from Menu to Level and an offer puts Gift in
    // between, this holds Level; any other outcome clears it.
    RunState<State>().suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    if (reply == OfferReply::Skipped) {
        LogMessage("All Offers are checked and skipped");
    }
    return reply;
}

// Offer scenes do not count as previous scenes: after Menu, Gift, Level the previous scene is
// still Menu, because leaving Gift returns false here.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    auto& state = RunState<State>();
    if (std::ranges::any_of(state.offers_list, [&](const auto& offer) { return offer->OfferScene() == scene; })) {
        return false;
    }
    state.previous_scene = scene;
    return true;
}

}  // namespace zrq
