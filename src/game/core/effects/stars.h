#pragma once

#include "game/core/prelude.h"

namespace engine {
class AnimationClip;
}

namespace game {

/// A burst of stars, each of which flies by a clip drawn at random.
class StarExplosion : public Component {
public:
    static constexpr float SmoothSpawnDelay = 0.001f;
    static constexpr int SmoothSpawnCount = 15;

    void Explode();
    void Start() override;

    std::vector<std::shared_ptr<AnimationClip>> Animations;
    std::shared_ptr<Template> StarTemplate;
    std::vector<Ref<Animation>> StarAnimations;
    Ref<Node> StartArea;

private:
    Routine Burst();

    BOOST_DESCRIBE_CLASS(StarExplosion, (Component), (Animations, StarTemplate, StarAnimations, StartArea, Explode), (),
                         ())
};

/// Stars that twinkle in one by one, each once.
class StarEmitter : public Component {
public:
    static constexpr float StarSpawnShortDelayBound = 0.5f;
    static constexpr float StarSpawnLongDelayBound = 0.5f;

    void OnEnable() override { StartRoutine(Emit()); }

    std::vector<Ref<Animation>> StarAnimations;

private:
    Routine Emit();

    BOOST_DESCRIBE_CLASS(StarEmitter, (Component), (StarAnimations), (), ())
};

/// Shows an explosion for what is left of a second after the wait.
class ExplosionEffect : public Component {
public:
    static constexpr float ExplosionCooldownTime = 1;

    void Expode(float waitTime);

    Ref<Node> Explosion;

private:
    Routine SwitchAfter(float seconds, bool active);

    BOOST_DESCRIBE_CLASS(ExplosionEffect, (Component), (Explosion, Expode), (), ())
};

}  // namespace game
