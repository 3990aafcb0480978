#pragma once

#include "game/core/panel/panel_controller.h"
#include "game/core/roles.h"
#include "game/scenes/room/mask_cleaner.h"

namespace game {

/// A game that shows one dirty toy after another, in place of a room.
class ICleaningGame : public IPanelKeeper {
public:
    /// The panel that stays out for the whole game.
    virtual Ref<ScrollablePannel> KeptPanel() const = 0;
    /// The toy is clean. It shrinks away and drops its candies by itself.
    virtual void CompleteClean() = 0;
};

/// A muddy toy. Touched, it comes forward to be brushed, and once clean it flies to its place. Its rectangle is that of
/// the big look, so it lies in the room at a small scale.
class DirtyToy : public RoomObject {
public:
    static constexpr const char* HINT_SOUND = "dirt_help";
    static constexpr const char* SpriteLoadPath = "Sprites/";

    std::string OverrideHintSound() const override { return HINT_SOUND; }
    void OnLoaded() override;
    void OnDrag(const PointerEvent&) override {}
    void OnPointerDown(const PointerEvent& event) override;

    /// Begins the cleaning, if it is `Active`.
    void CleanPrepare();
    /// Shows the big look, or destroys it and shows the small one.
    void SwitchObjects(bool showBig);

    virtual PanelType GetToyPanelType() const { return PanelType::CleaningPanel; }
    virtual void InitCleaning();
    virtual void TweenDirtyToy();
    /// False if its picture is missing.
    virtual bool LoadSprite();
    virtual void ToComplete();
    virtual void PlayCompleteSound();
    virtual void FinalMove(Action<> finalMove) { finalMove(); }

    Ref<Image> CleanPicture;
    Action<> OnCompleteAction;  ///< When it lands on its place.
    Ref<Node> BigImageObject;
    Ref<Node> LittleImageObject;
    Ref<Image> DirtImage;
    std::shared_ptr<Material> Dirt;  ///< That of `DirtImage` unless set.
    ColliderList Colliders;          ///< All those of the big look unless set.
    float SpecialRotationAngle = 0;
    bool DestroyBigImage = false;
    Ref<Node> LittleDirt;  ///< The mud on the small look. May be empty.
    Ref<Image> Mat;        ///< What it lies on while it is cleaned. May be empty.

protected:
    /// It can't be cleaned, so the room goes on without it.
    virtual void GiveUp();

private:
    void CompleteDirt();
    void ShrinkAway();
    void FlyToPlace();
    void FadeMat(float alpha, float seconds);

    BOOST_DESCRIBE_CLASS(DirtyToy, (RoomObject),
                         (CleanPicture, BigImageObject, LittleImageObject, DirtImage, Dirt, Colliders,
                          SpecialRotationAngle, DestroyBigImage, LittleDirt, Mat),
                         (), ())
};

/// A crumpled garment, ironed as a toy is brushed. It lands folded.
class WhaledCloth : public DirtyToy {
public:
    static constexpr const char* HINT_SOUND = "iron_help";

    std::string OverrideHintSound() const override { return HINT_SOUND; }
    void ChangeStatus(ObjectStatus status) override;
    PanelType GetToyPanelType() const override { return PanelType::IroningPanel; }
    void InitCleaning() override;
    void ToComplete() override;
    void PlayCompleteSound() override {}

    Ref<Node> CompledCloth;

private:
    void Fade();

    BOOST_DESCRIBE_CLASS(WhaledCloth, (DirtyToy), (CompledCloth), (), ())
};

}  // namespace game
