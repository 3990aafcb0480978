#pragma once

#include "zrq/core/widgets/click_handlers.h"

namespace zrq {

class AudioStreamContainer;

/// A switch for all sound, the vibration or one audio group. On means silenced. A group's mute lasts for the run only.
class AudioToggle : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };
    BOOST_DESCRIBE_NESTED_ENUM(Toggles, MusicDeprecated, Sounds, Vibro, FX, Music, Voice)

    /// Hides the toggle where it has nothing to switch.
    void Awake() override;
    void OnEnable() override { SetValues(); }
    /// Shows the current state.
    void SetValues();

    Toggles ToggleType = Toggles::MusicDeprecated;

protected:
    void OnValueChanged(bool on) override;

private:
    bool IsSilenced() const;
    /// Null if it switches no group, or one that the settings lack.
    AudioStreamContainer* Group() const;

    bool active = false;  ///< False while the state is being shown, so that showing it doesn't act.

    BOOST_DESCRIBE_CLASS(AudioToggle, (ToggleButton), (ToggleType), (), ())
};

/// The project's click and a short vibration, also during a pause. Scene data writes "ZRQ.ButtonClickSound".
class ButtonClickSound : public Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override { Play(); }
    void Play();

    BOOST_DESCRIBE_CLASS(ButtonClickSound, (Component), (Play), (), ())
};

}  // namespace zrq
