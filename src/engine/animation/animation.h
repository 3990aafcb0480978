#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

/// Plays a clip when told to. Switching it off stops the clip.
class Animation : public ClipPlayer {
public:
    /// Plays the default clip whenever the component is enabled.
    bool PlayAutomatically = false;

    /// The default clip.
    const ClipPtr& GetClip() const { return m_Clip; }
    /// Logs an error if the clip doesn't fit the node.
    void SetClip(ClipPtr clip);

    /// Plays the default clip, if there is one. A clip that is already playing just goes on.
    void Play();
    /// The same for one of `clips`. An unknown name is logged.
    void PlayClip(const std::string& name);
    /// Leaves the pose as it is; the next `Play` begins anew.
    void Stop();
    /// Goes back to the first pose of the latest clip, and plays on from there if it was playing.
    void Rewind();

    void OnLoaded() override;
    void OnEnable() override;

private:
    void Run(const ClipPtr& clip);

    ClipPtr m_Clip;
    ClipPtr m_Latest;

    BOOST_DESCRIBE_CLASS(Animation, (ClipPlayer), (PlayAutomatically, Play, PlayClip, Stop, Rewind), (), (m_Clip))
};

/// A way from one state of an `Animator` to another. With neither a trigger nor a bool, it is taken when the clip ends.
struct AnimatorTransition {
    std::string From;  ///< Empty for any state.
    std::string To;
    std::string Trigger;
    std::string If;      ///< A bool that must be true.
    std::string Unless;  ///< A bool that must be false.
};

/// A state machine whose states are its clips. It starts over in its first state whenever it is enabled; its bools and
/// unused triggers are kept.
class Animator : public ClipPlayer {
public:
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { m_Parameters[name] = true; }
    void SetBool(const std::string& name, bool value) { m_Parameters[name] = value; }
    bool GetBool(std::string_view name) const;
    const std::string& State() const { return m_State; }

    void OnLoaded() override;
    void OnEnable() override;

private:
    void BeforeStep() override;
    bool IsOpen(const AnimatorTransition& transition) const;

    std::string m_Initial;  ///< Empty for none: nothing moves until the first transition.
    std::vector<AnimatorTransition> m_Transitions;
    float m_Blend = 0;  ///< Seconds.
    std::map<std::string, bool, std::less<>> m_Parameters;
    std::string m_State;

    BOOST_DESCRIBE_CLASS(Animator, (ClipPlayer), (SetTrigger), (),
                         (m_Initial, m_Transitions, m_Blend, m_Parameters, m_State))
};

/// A cut-out character: its bones are the nodes below it, and its named animations blend into each other. After one
/// that doesn't loop, it goes back to its idle animation.
class Skeleton : public ClipPlayer {
public:
    const std::string& AnimationName() const { return m_AnimationName; }
    /// A loop that is already playing just goes on. An unknown name is logged.
    void SetAnimation(const std::string& name);

    void OnLoaded() override;

private:
    void BeforeStep() override;

    std::string m_Idle;
    float m_Blend = 0.2f;  ///< Seconds.
    std::string m_AnimationName;

    BOOST_DESCRIBE_CLASS(Skeleton, (ClipPlayer), (SetAnimation), (), (m_Idle, m_Blend, m_AnimationName))
};

}  // namespace engine
