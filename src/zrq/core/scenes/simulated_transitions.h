#pragma once

#include "zrq/core/scenes/transition_handler.h"

namespace zrq {

/// Looks like a scene switch, but stays in the scene and calls `screen_changed` while the screen is dark.
class SimulatedTransition : public TransitionHandler {
protected:
    SimulatedTransition(std::string target, Action<> screen_changed, float duration);

    void PrepareTransition() override;
    virtual void OnScreenObscured() = 0;

    /// For the loadables, the least duration and the leave to go on.
    Routine WaitUntilReady(double startTime);
    void CompleteAndChangeScreen();

private:
    Action<> screen_changed;
};

/// A simulated switch that may show an advertisement.
class SimulationTransitionHandler : public SimulatedTransition {
public:
    SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads, float duration);

private:
    void OnScreenObscured() override;
    Routine LoadAction() override;

    Action<> show_ads;
};

/// A simulated switch that asks the offers. An offer's scene is laid over the current one, and the transition stays
/// registered until the offer is completed.
class SimulationTransitionOffersHandler : public SimulatedTransition {
public:
    SimulationTransitionOffersHandler(std::string name, Action<> screen_changed, float duration);

    void CompleteOffer(ISceneOffer& offer) override;

private:
    void OnScreenObscured() override;
    Routine LoadAction() override;
    Routine EnterOfferScene(std::shared_ptr<engine::SceneOperation> load);

    std::string transition_name;
};

}  // namespace zrq
