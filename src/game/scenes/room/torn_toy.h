#pragma once

#include "engine/collision/collider.h"
#include "engine/ui/canvas.h"
#include "game/core/panel/panel_object.h"

namespace game {

/// A soft toy with a hole. Touched, it grows and fades into its close-up; mended, it flies to its place.
class TornToy : public RoomObject {
public:
    static constexpr float TornToyScale = 5;

    void OnPointerDown(const PointerEvent& event) override;

    /// With `show` it gives way to the close-up, and without it comes back.
    void TweenToy(bool show);
    void Complete(std::shared_ptr<Sprite> sprite);

    Ref<Image> TornImage;  ///< The hole, and in the end the patch.
    Ref<Image> ObjectImage;

    BOOST_DESCRIBE_CLASS(TornToy, (RoomObject), (TornImage, ObjectImage), (), ())
};

/// A patch of the panel. On the hole it leaves the panel, and the one that was there goes back.
class Patch : public PanelObject, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<Image> PatchImage;

private:
    void BackToPanel();

    BOOST_DESCRIBE_CLASS(Patch, (PanelObject), (PatchImage), (), ())
};

class Stitch : public Component {
public:
    /// Sews it, the first time.
    void Heal();

    Ref<Node> StitchRect;
    Ref<Image> StitchImage;
    Ref<Image> Glow;
    std::shared_ptr<Sprite> CompletedStitchSprite;

private:
    bool _healed = false;

    BOOST_DESCRIBE_CLASS(Stitch, (Component), (StitchRect, StitchImage, Glow, CompletedStitchSprite), (), (_healed))
};

/// Each tap sews the next of its stitches.
class StitchZone : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    std::vector<Ref<Stitch>> Stitches;
    Ref<Image> ZoneImage;

    BOOST_DESCRIBE_CLASS(StitchZone, (Component), (Stitches, ZoneImage), (), ())
};

/// The close-up of a torn toy, where it gets its patch and its stitches.
class TornToyBase : public Component {
public:
    void OnEnable() override { TweenFade(true); }

    void Init(Ref<TornToy> tornToy);
    void SetTornSprite(Patch& patch);
    void HealStitch(Stitch& stitch);
    /// Faded out, it is destroyed.
    void TweenFade(bool show);
    void SetBlocker(bool show);

    Ref<Node> TornRect;  ///< The hole.
    Ref<Image> Background;
    Ref<Node> BaseRect;
    Ref<engine::CanvasGroup> Group;  ///< Fades the close-up in and out as one picture.
    Ref<Image> PatchImage;
    Ref<Collider> TornCollider;
    Ref<Node> StitchesPlace;
    std::vector<Ref<Stitch>> StitchesList;  ///< Those not sewn yet.

private:
    void HintAtStitch() const;
    void CompleteSewing();

    Ref<TornToy> _tornToy;
    bool _firstStitch = true;

    BOOST_DESCRIBE_CLASS(TornToyBase, (Component),
                         (TornRect, Background, BaseRect, Group, PatchImage, TornCollider, StitchesPlace, StitchesList,
                          SetBlocker),
                         (), ())
};

/// Opens the close-ups, one at a time.
class TornToyGame : public Component {
public:
    static Ref<TornToyBase>& CurrentTornBase();
    /// The patch that lies on the hole.
    static Ref<Patch>& CurrentPatch();

    /// False if the toy has no close-up.
    bool SetGame(Ref<TornToy> tornToy);

    BOOST_DESCRIBE_CLASS(TornToyGame, (Component), (), (), ())
};

}  // namespace game
