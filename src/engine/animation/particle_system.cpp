/*
 * Simulates and draws short-lived particles. `Play` only sets flags; `LateUpdate` ages and removes
 * the old particles, then sends out the burst and the stream through `Spawn`. Each particle draws
 * its values once at birth, and `Draw` derives its size and tint from its age. With `m_WorldSpace`
 * the node's transform is applied at birth, otherwise when drawing.
 */
#include "engine/animation/particle_system.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/timing/time.h"

namespace engine {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Play() {
    if (!m_IsEmitting) {
        // The burst waits for the frame's end, so that a system that has just been made can be put in place first.
        m_IsEmitting = m_IsBurstDue = true;
        m_StreamAge = m_Owed = 0;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn(0);
    }
}

void ParticleSystem::Awake() {
    m_Generator = Generator(static_cast<std::uint64_t>(Id()));
}

void ParticleSystem::OnEnable() {
    if (PlayAutomatically) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // `Play` ignores a system that is emitting, so the flag must be cleared for the next enabling
    // to start afresh.
    m_IsEmitting = m_IsBurstDue = false;
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float delta = m_RealTime ? Time::RealDelta() : Time::Delta();
    // Old particles move before new ones are born, since `Spawn` already moves a newcomer by its
    // own age.
    for (Particle& particle : m_Particles) {
        Move(particle, delta);
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (std::exchange(m_IsBurstDue, false)) {
        Emit(m_Burst);
    }
    if (m_IsEmitting) {
        // Each is as old as it would be by now, so a stream has no clumps at a low frame rate.
        for (m_Owed += m_Rate * delta; m_Owed >= 1;) {
            // At a rate of 20 and a delta of 0.12, 2.4 are owed: the first is born 1.4 / 20 = 0.07
            // seconds old, the second 0.02, and 0.4 is carried over.
            m_Owed -= 1;
            Spawn(m_Owed / m_Rate);
        }
        m_StreamAge += delta;
        // Without a rate, emitting ends in the frame of the burst, so `Play` can send another one.
        m_IsEmitting = m_Rate > 0 && (m_Duration <= 0 || m_StreamAge < m_Duration);
    }
}

Vec2 ParticleSystem::PickBirthplace() {
    const Rect rect = GetNode().LocalRect();
    if (m_Shape == EmitterShape::Box) {
        return {Pick({rect.Min.x, rect.Max.x}), Pick({rect.Min.y, rect.Max.y})};
    }
    if (m_Shape == EmitterShape::Oval) {
        // The root spreads births evenly over the area. A draw of 0.25 gives half the radius, and
        // a quarter of the oval lies within that.
        const float reach = std::sqrt(Pick({0, 1})) / 2;
        return rect.Center() + Heading(Pick({0, 360})) * rect.Size() * reach;
    }
    return {};
}

void ParticleSystem::Spawn(float age) {
    // At the limit a newcomer is dropped; nothing older makes room for it.
    if (ParticleCount() >= m_MaxParticles) {
        return;
    }
    m_Particles.reserve(static_cast<std::size_t>(m_MaxParticles));
    const Affine space = m_WorldSpace ? GetNode().LocalToWorld() : Affine();
    const Vec2 heading = Heading(Pick(m_Angle));
    Particle particle{
        .Position = space * PickBirthplace(),
        .Velocity = space.Direction(heading * Pick(m_Speed)),
        .Unit = glm::length(space.Y),
        .Size = Pick(m_Size),
        .Rotation = Pick(m_Rotation),
        .Spin = Pick(m_Spin),
        .Lifetime = Pick(m_Lifetime),
        .Color = m_Colors.empty() ? StartColor : StartColor * m_Colors[m_Generator.Next() % m_Colors.size()],
    };
    // `Age` isn't named above and so starts at 0. One that would already have died by now is not
    // added.
    Move(particle, age);
    if (particle.Age < particle.Lifetime) {
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.Velocity;
    particle.Velocity = before * std::exp(-m_Drag * seconds) - Vec2(0, m_Gravity * particle.Unit * seconds);
    // Uses the mean of the old and new velocity: from 10 to 6 in half a second moves it by 8 * 0.5
    // = 4.
    particle.Position += (before + particle.Velocity) * (seconds / 2);
    particle.Rotation += particle.Spin * seconds;
    particle.Age += seconds;
}

void ParticleSystem::Draw(DrawList& list, const Color& color) {
    const Affine space = m_WorldSpace ? Affine() : GetNode().LocalToWorld();
    // Makes the quad one unit wide and keeps the sprite's proportions: 200 by 100 gives halves of
    // 0.5 and 0.25. The particle's size is thus its width.
    const Vec2 half = m_Sprite ? m_Sprite->Size() / (2 * m_Sprite->Size().x) : Vec2(0.5f);
    for (const Particle& particle : m_Particles) {
        // Stored particles are younger than their lifetime, so this stays below 1 and doesn't
        // divide by zero.
        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * particle.Unit * m_SizeOverLife.Evaluate(life);
        const Affine toWorld = space * Affine::From(particle.Position, particle.Rotation, Vec2(size));
        Color tint = color * particle.Color * Lerp(Color::White(), m_EndTint, life);
        tint.A *= m_AlphaOverLife.Evaluate(life);
        if (m_Sprite) {
            list.Quad(toWorld, {-half, half}, *m_Sprite, tint, GetMaterial().get());
        } else {
            list.Quad(toWorld, {-half, half}, Rect{}, tint, {nullptr, GetMaterial().get()});
        }
    }
}

}  // namespace engine
