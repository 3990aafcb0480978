#pragma once

#include "engine/ui/canvas.h"
#include "game/scenes/room/mask_cleaner.h"

namespace game {

class Timer;

/// A crack in the room. Touching it opens its close-up.
class Crack : public RoomObject {
public:
    void OnPointerDown(const PointerEvent& event) override;

    Ref<engine::Image> Image;

    BOOST_DESCRIBE_CLASS(Crack, (RoomObject), (Image), (), ())
};

/// Where a drop of glue goes.
class GlueSpot : public RoomObject {
public:
    static constexpr float GlueFadeTime = 2;
    static constexpr float GlueFadeScaleValue = 0.2f;

    void Grow(Color color);
    /// Dries up and is destroyed.
    void Fade();

    Ref<Node> ImageRect;
    Ref<engine::Image> Image;
    Ref<engine::Collider> Collider;

    BOOST_DESCRIBE_CLASS(GlueSpot, (RoomObject), (ImageRect, Image, Collider), (), ())
};

/// The close-up of a crack.
class CrackBase : public RoomObject {
public:
    void Awake() override;
    void FadeCrack();

    std::vector<Ref<GlueSpot>> Spots;  ///< All those under `GlueSpots` unless set.
    Ref<engine::CanvasGroup> Group;    ///< Fades the close-up in and out as one picture.
    Ref<Node> ImageRect;               ///< The crack itself.
    std::vector<Ref<Image>> Images;    ///< Switched off once the crack has faded.
    Ref<Node> GlueSpots;
    ColliderList Colliders;  ///< Of the spots that have no glue yet.

private:
    Routine Dry(float delay);

    BOOST_DESCRIBE_CLASS(CrackBase, (RoomObject), (Spots, Group, ImageRect, Images, GlueSpots, Colliders), (), ())
};

/// A tube of glue.
class Glue : public PanelObject {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    engine::Color Color;

    BOOST_DESCRIBE_CLASS(Glue, (PanelObject), (Color), (), ())
};

class GlueNose : public Component, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<game::Glue> Glue;

    BOOST_DESCRIBE_CLASS(GlueNose, (Component), (Glue), (), ())
};

/// Draws the room's cracks, and shows the one being glued on its own node, over the darkened room.
class GlueController : public RoomObject {
public:
    static constexpr int ClosetCrackId = 3;
    /// With no more than this many spots left, the rest fill by themselves.
    static constexpr int SpotsForgiven = 9;

    /// `Active` puts two cracks into the room, or the closet's alone.
    void ChangeStatus(ObjectStatus status) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void OnBeginDrag(const PointerEvent&) override {}

    Routine ActivateCrack(Ref<Crack> crack);
    void CheckGlueCollision(Collider& other, Glue& glue);
    /// The glue has dried.
    void CompleteCrack();

    std::vector<Ref<Crack>> Cracks;  ///< Those not drawn.
    std::string FolderName;
    Ref<Node> ShadowRect;
    Ref<Node> Shadow;
    Ref<Image> ShadowImage;
    float FadeInTime = 0;
    Ref<game::Timer> Timer;
    Ref<Node> Closet;
    Ref<Node> ClosetPlace;  ///< Where the mended door stays.
    Ref<CrackBase> ClosetCrackBase;

private:
    Ref<CrackBase> MakeCrackBase(const Crack& crack);
    void HintAtSpot() const;
    void BeginDrying(Glue& glue);
    void RemoveCrack(Ref<Crack> crack);

    std::vector<Ref<Crack>> m_ActivatedCracks;
    Ref<Crack> _currentCrack;
    Ref<Crack> _activatedCrack;
    Ref<CrackBase> _currentCrackBase;

    BOOST_DESCRIBE_CLASS(GlueController, (RoomObject),
                         (Cracks, FolderName, ShadowRect, Shadow, ShadowImage, FadeInTime, Timer, Closet, ClosetPlace,
                          ClosetCrackBase),
                         (), (_currentCrack, _currentCrackBase))
};

}  // namespace game
