#pragma once

#include "engine/ui/selectable.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A control whose value is set by touching along a track.
class TrackControl : public Selectable, public IDragHandler {
public:
    /// Raised after the calls of the scene data, which get the new value unless they give an argument.
    Event<float> OnValueChanged;
    SlideDirection Direction = SlideDirection::LeftToRight;
    /// Moved by its anchors across its parent, which is the track.
    Ref<Node> HandleRect;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEnable() override;

protected:
    /// The nearest value that is allowed.
    virtual float Constrain(float value) const = 0;
    /// The value for a finger at that fraction of the track.
    virtual float ValueAt(float fraction) const = 0;
    virtual void ShowValue() = 0;
    /// Anchors the node between two fractions of its parent, counted in the control's direction.
    void Span(Node& node, float from, float to) const;

private:
    float m_Value = 0;
    std::vector<MethodCall> m_OnValueChanged;

    BOOST_DESCRIBE_CLASS(TrackControl, (Selectable), (Direction, HandleRect), (), (m_Value, m_OnValueChanged))
};

/// Also serves as a progress bar, when it isn't interactable and has no transition.
class Slider : public TrackControl {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    /// Stretched up to the value; if it has a filled image, that is filled instead.
    Ref<Node> FillRect;

private:
    float Constrain(float value) const override;
    float ValueAt(float fraction) const override { return Lerp(MinValue, MaxValue, fraction); }
    void ShowValue() override;

    BOOST_DESCRIBE_CLASS(Slider, (TrackControl), (MinValue, MaxValue, WholeNumbers, FillRect), (), ())
};

/// Its value runs from 0 to 1.
class Scrollbar : public TrackControl {
public:
    /// The handle's share of the track.
    float Size() const { return m_Size; }
    void SetSize(float size);

private:
    float Constrain(float value) const override { return Clamp01(value); }
    float ValueAt(float fraction) const override { return m_Size < 1 ? (fraction - m_Size / 2) / (1 - m_Size) : 0; }
    void ShowValue() override;

    float m_Size = 0.2f;

    BOOST_DESCRIBE_CLASS(Scrollbar, (TrackControl), (), (), (m_Size))
};

}  // namespace engine
