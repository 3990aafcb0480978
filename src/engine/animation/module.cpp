#include "engine/animation/module.h"

#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A clip keeps its tracks and events as they were written until it has all its fields.
template <>
struct Codec<Data> {
    static void Load(Data& value, const Data& data, Node*) { value = data; }
    static void Dump(const Data& value, std::string& json) { DumpText(value.Scalar, json); }
};

BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (From, To, Trigger, If, Unless))

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationClip, Animation, Animator, Skeleton, ParticleSystem>();
}

}  // namespace engine
