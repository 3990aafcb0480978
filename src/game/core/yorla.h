#pragma once

#include "game/core/scene_singleton.h"

namespace engine {
class Skeleton;
}

namespace game {

/// Yorla as she watches the child: she idles, cheers, droops, and steps aside for popups.
class YorlAnimationController : public SceneSingleton<YorlAnimationController> {
public:
    enum class AnimationType { Idle, Sad, Happy };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationType, Idle, Sad, Happy)

    struct YorlaAnimation {
        AnimationType Type = AnimationType::Idle;
        std::vector<std::string> Ids;  ///< Animations of the skeleton.

        BOOST_DESCRIBE_CLASS(YorlaAnimation, (), (Type, Ids), (), ())
    };

    /// Seconds for which a reaction keeps the next one out.
    static constexpr float WaitAnimationDelay = 1.5f;
    static constexpr float IdleTime = 2;

    void PlayYorlaAnimation(AnimationType type);
    /// To her place, or off the screen.
    void MoveYorla(bool show);

    void Update() override;

    Ref<engine::Skeleton> Skeleton;
    std::shared_ptr<Template> data;  ///< The rig that `Skeleton` was made from.
    Ref<Node> YorlaOutsideTransform;
    Ref<Node> Parent;
    Ref<Node> Yorla;
    Ref<Node> YorlaCanvasPlace;
    std::vector<YorlaAnimation> YorlaAnimations;

private:
    Routine StayBusy();

    float _idleTimer = 0;
    bool _animationPlaying = false;

    BOOST_DESCRIBE_CLASS(YorlAnimationController, (Component),
                         (Skeleton, data, YorlaOutsideTransform, Parent, Yorla, YorlaCanvasPlace, YorlaAnimations), (),
                         ())
};

}  // namespace game
