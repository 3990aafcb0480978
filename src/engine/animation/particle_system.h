#pragma once

#include "engine/math/random.h"
#include "engine/timing/easing.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// Where particles are born: at the node's pivot, anywhere in its rectangle, or in the oval that fills it.
enum class EmitterShape { Point, Box, Oval };
BOOST_DESCRIBE_ENUM(EmitterShape, Point, Box, Oval)

/// Many small short-lived pictures: drops, dust, confetti. It has a generator of its own, so that a change of looks
/// never changes the game's dice. Switching it off stops it and clears it.
///
/// A `Vec2` called a range is `[least, most]`; each particle draws from it. Lengths are in the node's units.
class ParticleSystem : public Graphic {
public:
    ParticleSystem() : Graphic(false) {}

    /// Multiplies the colour of the particles born from now on.
    Color StartColor;
    /// Plays whenever the component is enabled.
    bool PlayAutomatically = false;

    /// Sends out the burst and starts the stream. Does nothing while it is emitting.
    void Play();
    /// Ends the stream; the particles live out their time.
    void Stop() { m_IsEmitting = false; }
    void Emit(int count);
    void Clear() { m_Particles.clear(); }

    bool IsEmitting() const { return m_IsEmitting; }
    /// Until the last particle is gone.
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list, const Color& color) override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Unit;  ///< The length of one of the node's units in the particle's space.
        float Size;
        float Rotation;
        float Spin;
        float Lifetime;
        float Age;
        engine::Color Color;
    };

    float Pick(Vec2 range) { return m_Generator.Range(range.x, range.y); }
    Vec2 PickBirthplace();
    void Spawn(float age);
    void Move(Particle& particle, float seconds) const;

    std::shared_ptr<Sprite> m_Sprite;  ///< Plain squares without one.
    float m_Rate = 0;                  ///< Particles a second.
    int m_Burst = 0;
    float m_Duration = 0;  ///< Of the stream; 0 until it is stopped.
    int m_MaxParticles = 200;
    EmitterShape m_Shape = EmitterShape::Point;
    bool m_WorldSpace = false;  ///< Particles stay behind when the node moves, and fall down however it is turned.
    bool m_RealTime = false;

    Vec2 m_Lifetime{1};    ///< Range.
    Vec2 m_Speed{100};     ///< Range.
    Vec2 m_Angle{0, 360};  ///< Range of directions: 0 is to the right, 90 up.
    Vec2 m_Size{30};       ///< Range of widths.
    Vec2 m_Rotation{0};    ///< Range.
    Vec2 m_Spin{0};        ///< Range, in degrees a second.
    float m_Gravity = 0;   ///< Downwards.
    float m_Drag = 0;      ///< How fast the speed dies away, per second.

    std::vector<Color> m_Colors;  ///< Each particle draws one, if there are any.
    Color m_EndTint;              ///< Multiplies a particle's colour more and more over its life.
    AnimationCurve m_SizeOverLife{{{0, 1}}};
    AnimationCurve m_AlphaOverLife{{{0.7f, 1}, {1, 0}}};

    Generator m_Generator;
    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    bool m_IsBurstDue = false;
    float m_StreamAge = 0;
    float m_Owed = 0;  ///< The part of a particle that the stream has yet to send.

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Graphic), (StartColor, PlayAutomatically, Play, Stop, Emit), (),
                         (m_Sprite, m_Rate, m_Burst, m_Duration, m_MaxParticles, m_Shape, m_WorldSpace, m_RealTime,
                          m_Lifetime, m_Speed, m_Angle, m_Size, m_Rotation, m_Spin, m_Gravity, m_Drag, m_Colors,
                          m_EndTint, m_SizeOverLife, m_AlphaOverLife))
};

}  // namespace engine
