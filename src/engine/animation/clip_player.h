#pragma once

#include <map>

#include "engine/animation/animation_clip.h"

namespace engine {

/// What `Animation`, `Animator` and `Skeleton` share: named clips, of which one at a time plays on the component's
/// node.
///
/// However long a frame is, every event that it passes is called once, in order, with the pose of its own moment. An
/// event may stop or change the clip, or destroy the node.
class ClipPlayer : public Component {
public:
    using ClipPtr = std::shared_ptr<AnimationClip>;

    bool IsPlaying() const { return m_IsPlaying; }
    /// Ignores the time scale.
    void SetRealTime(bool isRealTime) { m_RealTime = isRealTime; }

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override { Halt(); }

    /// The engine's call, once a frame.
    static void StepAll();

protected:
    /// Null if there is none of that name.
    ClipPtr FindClip(std::string_view name) const;
    /// Whether that clip is playing and has some way left to go.
    bool IsInTheMiddleOf(const ClipPtr& clip) const;

    /// Plays the clip from its start. What it has no track for stays as it is.
    void Begin(ClipPtr clip);
    /// Glides from the present pose into the clip. What it has no track for goes back to how it was before any clip.
    void BlendTo(ClipPtr clip, float seconds);
    /// Leaves the pose as it is.
    void Halt();
    /// Shows the clip's first pose at once.
    void ShowStart();

    /// The moment to choose another clip: once a frame, before the step.
    virtual void BeforeStep() {}

private:
    /// One property that some clip has changed.
    struct Channel {
        Ref<Object> Owner;
        Property Changes;
        PropertyValue Rest;
        glm::vec4 Shown;                       ///< For an offset, from `Rest`.
        glm::vec4 BlendStart{0};               ///< What was shown when the clip began.
        const Track* Driver = nullptr;         ///< In the present clip.
        const Track::Key* ShownKey = nullptr;  ///< Of a switched property.
        bool IsReturning = false;              ///< To `Rest`.
    };

    void Bind(const Track& track);
    void Step();
    void Advance(double seconds);
    /// Tells whether the same playing goes on, since switching a node runs game code.
    bool Pose(float time);
    static void Glide(Channel& channel, float time, float weight);
    static void Switch(Channel& channel, float time);

    std::map<std::string, ClipPtr, std::less<>> m_Clips;
    bool m_RealTime = false;
    bool m_IsPlaying = false;

    ClipPtr m_Playing;
    std::vector<Channel> m_Channels;
    double m_Time = 0;
    std::size_t m_NextEvent = 0;
    float m_BlendSeconds = 0;
    float m_SinceBegin = 0;
    unsigned m_Take = 0;  ///< Changes whenever playing begins or is halted.
    bool m_IsListed = false;

    BOOST_DESCRIBE_CLASS(ClipPlayer, (Component), (), (), (m_Clips, m_RealTime))
};

}  // namespace engine
