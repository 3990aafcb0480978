#pragma once

#include "engine/assets/method_call.h"
#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class Transition { None, Tint };
BOOST_DESCRIBE_ENUM(Transition, None, Tint)

/// A control: it shows that it is pressed, and can be switched off.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The graphic that is tinted; the node's own unless set.
    Ref<Graphic> TargetGraphic;
    engine::Transition Transition = Transition::Tint;
    Color PressedColor{0.85f, 0.85f, 0.85f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// The node's scale is multiplied by this while it is held.
    float PressScale = 1;

    /// Its own flag. See also `IsUsable`.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Enabled and interactable, and so are the canvas groups around it.
    bool IsUsable() const;
    bool IsPressed() const { return m_IsPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowState();
    void ScaleBy(float factor);

    bool m_Interactable = true;
    bool m_IsPressed = false;
    float m_Press = 0;         ///< Follows `m_IsPressed` smoothly, from 0 to 1.
    float m_AppliedScale = 1;  ///< The factor that the node's scale holds at present.
    Vec2 m_RestScale;

    BOOST_DESCRIBE_CLASS(Selectable, (Component), (TargetGraphic, Transition, PressedColor, DisabledColor, PressScale),
                         (), (m_Interactable, m_AppliedScale, m_RestScale))
};

}  // namespace engine
