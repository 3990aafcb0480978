#pragma once

#include <optional>

#include "engine/scene/scene_manager.h"
#include "zrq/core/scenes/scene_offer.h"

namespace zrq {

/// Carries out one scene switch: darkens the screen, asks the offers, loads, and lights the screen again. It begins in
/// the frame after it was applied, so the caller can still set it up; the setters chain.
class TransitionHandler : public engine::Object, public std::enable_shared_from_this<TransitionHandler> {
public:
    static constexpr std::uint8_t loadStateAwake = 0;
    static constexpr std::uint8_t loadStateWaitOfPrepare = 1;
    static constexpr std::uint8_t loadStatePrepare = 2;

    /// A negative duration means that of the settings.
    TransitionHandler& FadeInDuration(float duration);
    TransitionHandler& FadeOutDuration(float duration);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(Color color);
    TransitionHandler& HandleILoadable(bool handle);
    /// The least time that the screen stays dark.
    TransitionHandler& AnimationDuration(float duration);
    /// The least time from the start of the load to the new scene: the set duration, or the loading UI's own minimum
    /// if that is longer and the UI shows.
    float MinLoadDuration() const;
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// False holds the switch just before the new scene wakes.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Ends the running transition where it is, and lights the screen at once.
    static void Stop();

    // The steps, for the scene loader.

    /// If the switch can be made, queues its beginning.
    bool IsValid();
    void NextFrameInit();
    void ScreenObscured();
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoad();
    void ContinueLoadAfterAdsOfferDone(bool adVisible);
    virtual void CompleteOffer(ISceneOffer& /*offer*/) {}

    std::string target_scene;  ///< An offer may change it.

protected:
    TransitionHandler(std::string target, float duration);

    virtual void PrepareTransition() = 0;
    virtual Routine LoadAction() = 0;
    virtual void Complete();

    /// Darkens the screen, then calls `next`.
    void FadeIn(Action<> next);
    void WaitForAdvertisement();
    /// Runs the routine on the persistent host. The handler lives until it ends.
    RoutineHandle Run(Routine routine);
    void ShowLoadingUI() const;
    void HideLoadingUI() const;
    /// Runs the loadable queue, which takes a frame even if it is empty.
    static Routine LoadResources();
    Routine WaitRestOfAnimation(double startTime) const;

    float fade_out_duration = 0;
    float fade_in_duration = 0;
    float animation_duration = 0;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    Color fade_color = Color::Clear();
    std::uint8_t loadState = loadStateAwake;
    bool allow_done_transition = true;
    std::optional<RoutineHandle> loadAction;  ///< Once it is set, the handler counts as used.
};

/// A transition that ends in another scene.
class SceneReplacingTransition : public TransitionHandler {
public:
    TransitionHandler& AllowSceneActivation(bool allow = true) override;

protected:
    using TransitionHandler::TransitionHandler;

    /// From the loadables to the end. The scene's progress p is reported as p * `scale` + `offset`.
    Routine LoadTarget(float scale, float offset);
    virtual bool IsTargetActive() const = 0;

private:
    bool StartLoad();

    std::shared_ptr<engine::SceneOperation> operation;
};

/// The ordinary switch.
class TransitionHandlerMain : public SceneReplacingTransition {
public:
    TransitionHandlerMain(std::string target, float duration) : SceneReplacingTransition(std::move(target), duration) {}

private:
    void PrepareTransition() override;
    Routine LoadAction() override;
    bool IsTargetActive() const override;
    void ChangeScene();
};

/// Unloads the old scene before it loads the new one.
class TransitionViaEmpty : public SceneReplacingTransition {
public:
    explicit TransitionViaEmpty(std::string target) : SceneReplacingTransition(std::move(target), -1) {}

private:
    void PrepareTransition() override;
    Routine LoadAction() override;
    bool IsTargetActive() const override;
    void OnScreenObscured();
    Routine LoadEmptyScene();

    std::string current_scene;
};

}  // namespace zrq
