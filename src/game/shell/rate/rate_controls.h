#pragma once

#include "engine/input/pointer.h"
#include "game/core/prelude.h"
#include "zrq/core/ordered_views.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class PopupAnimation;

/// The rate dialogue's root: it darkens the image on its node and has the question spoken.
class PanelScript : public Component, public zrq::IOrderedView {
public:
    static constexpr float target_alpha = 100.f / 255;

    void OnVisibilityChanged(bool visible) override { GetNode().SetLocalScale(visible ? 1 : 0); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int order = 0;

private:
    void StepAlpha(float step);

    bool animate = false;
    Ref<Image> img;

    BOOST_DESCRIBE_CLASS(PanelScript, (Component), (order), (), ())
};

/// One star of a row. A tap lights it and all to its left.
class StarScript : public Component, public IPointerDownHandler {
public:
    /// With the star's rating and its x in the world.
    using Callback = Action<bool, float>;

    static Event<bool, float>& OnStarClicked();

    virtual void SetActive(bool isLit);
    void OnPointerDown(const PointerEvent& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool positive = false;

protected:
    Ref<Image> starImage;

private:
    void CheckPosition(bool isPositive, float x);

    BOOST_DESCRIBE_CLASS(StarScript, (Component), (positive), (), ())
};

/// A star that changes its picture instead of fading.
class CustomStarScript : public StarScript {
public:
    void SetActive(bool isLit) override;

private:
    std::shared_ptr<Sprite> m_OnImage;
    std::shared_ptr<Sprite> m_OffImage;

    BOOST_DESCRIBE_CLASS(CustomStarScript, (StarScript), (), (), (m_OnImage, m_OffImage))
};

/// Hands in the rating, once a star has been tapped.
class RateButtonScript : public Component, public IPointerClickHandler {
public:
    static Event<>& OnRateClicked();

    void OnPointerClick(const PointerEvent& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool ignoreStars = false;  ///< It then works at once, and counts as a good rating.
    Ref<Animator> animator;

private:
    void OnStarClicked(bool /*isPositive*/, float /*x*/) { SetReady(true); }
    void SetReady(bool isReady);

    Ref<Button> btn;

    BOOST_DESCRIBE_CLASS(RateButtonScript, (Component), (ignoreStars, animator), (), ())
};

/// Declines to rate. If nobody listens, it leads to the first scene.
class CloseButton : public Component, public IPointerClickHandler {
public:
    using Callback = Action<>;

    static Event<>& OnClose();

    void OnPointerClick(const PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(CloseButton, (Component), (), (), ())
};

/// Shows the dialogue's question in the text on its node.
class TextScript : public Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Text> rateMeText;

    BOOST_DESCRIBE_CLASS(TextScript, (Component), (), (), ())
};

/// Opens the game's page in the store.
class VoteButton : public Component {
public:
    void Awake() override;

    Ref<engine::Button> Button;

    BOOST_DESCRIBE_CLASS(VoteButton, (Component), (Button), (), ())
};

/// The popup that asks a parent for a vote.
class VoterPopup : public Component {
public:
    void Awake() override;

private:
    Ref<PopupAnimation> m_PopupAnimation;

    BOOST_DESCRIBE_CLASS(VoterPopup, (Component), (), (), (m_PopupAnimation))
};

}  // namespace game
