#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "zrq/prelude.h"

namespace zrq {

enum class OfferReply : std::uint8_t {
    Skipped,
    ShownNoAds,   ///< The switch now goes to the offer's scene.
    ShowWithAds,  ///< The switch waits until a full-screen advertisement has closed.
};

using SceneNames = std::set<std::string>;

/// A plug-in that is asked on every scene switch, while the screen is dark and before anything loads.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An empty offer is never registered.
    virtual bool IsEmpty() = 0;
    /// An offer that has become invalid is removed.
    virtual bool IsValid() = 0;
    /// The highest is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// The scenes it concerns.
    virtual SceneNames ScenesList() const = 0;
    /// Its own scene; empty if it has none.
    virtual std::string OfferScene() const = 0;
};

/// Marks a class as an offer that the scene loader makes by itself:
/// `registry.AddExtension(InitializeSceneOfferAttribute::For<MyOffer>())`.
struct InitializeSceneOfferAttribute {
    template <class T>
    static InitializeSceneOfferAttribute For() {
        if constexpr (std::is_base_of_v<ISceneOffer, T>) {
            return {&typeid(T), []() -> std::shared_ptr<ISceneOffer> { return std::make_shared<T>(); }};
        } else {
            return {&typeid(T), nullptr};
        }
    }

    const std::type_info* Type;
    std::shared_ptr<ISceneOffer> (*Create)();
};

class SceneOfferExtension {
public:
    /// For when the player leaves an offer's scene: goes on to the scene that was first asked for.
    static void CompleteOffer(ISceneOffer& offer);
};

/// An offer that leads through a scene of its own when the player leaves one of `ScenesList`, but not too often.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65;

    bool IsValid() override { return true; }
    bool IsEmpty() override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool CanBeShown(const std::string& current_scene);
    /// The least game time between a completion and the next showing.
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    /// Call it when the player is done with the offer's scene.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    bool IsDelayShowPassed(const std::string& current_scene);
    static std::string target_scene();
    static bool SceneExistInBuild(const std::string& scene_name);

protected:
    double last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;  ///< Whether it may show when a scene is reloaded.
};

/// Keeps the screen awake in the scenes of `ScenesList`.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() const override { return {}; }

    /// True keeps it awake everywhere.
    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }

    static void SetSleepTimeout(bool neverSleep);
};

}  // namespace zrq
