/*
 * Takes a dirty toy from touch to clean. CleanPrepare loads the picture, brings the toy forward,
 * opens the tools and hands the dirt to CleaningCamera, which gets ToComplete as its callback.
 * ToComplete fades the dirt and leads to CompleteDirt, which either shrinks the toy away for an
 * ICleaningGame or sends it to its place in the room. WhaledCloth follows the same path and
 * changes the panel, the sounds and what happens on landing.
 */
#include "game/scenes/room/dirty_toy.h"

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/place.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/settings.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/yorla.h"

namespace game {
namespace {

constexpr float MinigameCandyChance = 0.7f;

// ToyFlySpeed is used as a duration in seconds, so a larger value means a slower flight.
float FlySeconds() {
    return GlobalSettings::Current().ToyFlySpeed;
}

void SetAlpha(Node& node, float alpha) {
    for (const auto& image : node.GetComponentsInChildren<Image>(true)) {
        image->SetAlpha(alpha);
    }
}

}  // namespace

void DirtyToy::OnLoaded() {
    // A material set beforehand is kept, and a toy without a DirtImage is left alone.
    if (!Dirt && DirtImage) {
        Dirt = DirtImage->GetMaterial();
    }
}

void DirtyToy::OnPointerDown(const PointerEvent& event) {
    RoomObject::OnPointerDown(event);
    CleanPrepare();
}

void DirtyToy::CleanPrepare() {
    if (Status != ObjectStatus::Active) {
        return;
    }
    // Tried before anything else changes, so a toy without a picture can be given up while nothing
    // has been opened for it.
    if (!LoadSprite()) {
        GiveUp();
        return;
    }
    // Leaving `Active` makes a second touch return at the check above.
    ChangeStatus(ObjectStatus::Dragged);
    if (Colliders.empty()) {
        Colliders = BigImageObject->GetComponentsInChildren<Collider>();
    }
    for (const auto& collider : Colliders) {
        collider->SetEnabled(true);
    }
    TweenDirtyToy();
    FadeMat(1, FlySeconds());
    ChangeLayer(true);
    MoveToward(ObjectStatus::Dragged, CleaningCamera::GetCleaningObjectPivotPosition());

    const auto* game = FindRole<ICleaningGame>();
    // A cleaning game keeps one panel out for all its toys, so a panel is opened only when there
    // is none.
    const auto panel = game ? game->KeptPanel() : PanelController::ActivatePanel(GetToyPanelType());
    TipsController::ChangeMechanics(panel, GetNode());
    InitCleaning();
}

bool DirtyToy::LoadSprite() {
    // Id 12 loads "Sprites/12". The clean picture and the dirt get the same sprite, so their
    // outlines match.
    const auto info = Resources::Load<SpriteInfo>(SpriteLoadPath + std::to_string(Id));
    if (!info) {
        Log::Error("DressSprite not found, id - " + std::to_string(Id), this);
        return false;
    }
    CleanPicture->SetSprite(info->Sprite);
    DirtImage->SetSprite(info->Sprite);
    SwitchObjects(true);
    return true;
}

void DirtyToy::GiveUp() {
    ChangeStatus(ObjectStatus::Disabled);
    GetNode().SetActive(false);
    // Where there is no room, the toy is just hidden.
    if (auto* room = FindRole<IRoom>()) {
        room->NextStep(this);
    }
}

void DirtyToy::SwitchObjects(bool showBig) {
    // Hiding can't be undone: the big look is destroyed, so showBig must not be true after a
    // false.
    showBig ? BigImageObject->SetActive(true) : Destroy(BigImageObject);
    LittleImageObject->SetActive(!showBig);
}

void DirtyToy::TweenDirtyToy() {
    // The sign of x is kept so that a mirrored toy stays mirrored: a scale of -0.3 grows to -1,
    // and 0.3 to 1.
    Tween::Scale(GetNode(), {GetNode().LocalScale().x < 0 ? -1 : 1, 1}, FlySeconds());
}

void DirtyToy::FadeMat(float alpha, float seconds) {
    if (Mat) {
        Tween::FadeGraphic(Mat, alpha, seconds);
    }
}

void DirtyToy::InitCleaning() {
    // ToComplete is virtual, so the callback reaches the override of a derived class.
    CleaningCamera::Instance().InitCleaning(Dirt, this, Colliders, {this, &DirtyToy::ToComplete});
}

void DirtyToy::ToComplete() {
    Tween::FadeGraphic(DirtImage, 0, FlySeconds() / 2).OnComplete({this, &DirtyToy::CompleteDirt});
}

void DirtyToy::PlayCompleteSound() {
    SoundManager::PlaySound(SoundConstants::DirtyCleanedConst);
}

void DirtyToy::CompleteDirt() {
    PlayCompleteSound();
    AnalyticsManager::MechanicsComplete(GameMechanics::room_cleanDirt);
    if (LittleDirt) {
        LittleDirt->SetActive(false);
    }
    if (DestroyBigImage) {
        SwitchObjects(false);
    }
    FadeMat(0, FlySeconds() / 2);
    ProgressController::Instance().SetCircle(false, true);

    if (auto* game = FindRole<ICleaningGame>()) {
        game->CompleteClean();
        // The toy leaves by itself here and must not also fly to a place, hence the return.
        ShrinkAway();
        return;
    }
    DirtImage->SetEnabled(false);
    TweenEul(0, FlySeconds());
    // FinalMove by default runs its action at once, so the flight goes on together with the
    // turning and scaling. An override may delay it.
    FinalMove({this, &DirtyToy::FlyToPlace});
    Tween::Scale(GetNode(), StartScale, FlySeconds());
    CleaningCamera::ResetDrawVector();
}

void DirtyToy::ShrinkAway() {
    const auto gone = [this] {
        CandyCollector::Instance().SpawnCandies(Random::Range(1, Constants::CandiesSpawnMax), MinigameCandyChance);
        if (YorlAnimationController::HaveInstance()) {
            YorlAnimationController::Instance().PlayYorlaAnimation(YorlAnimationController::AnimationType::Happy);
        }
        Destroy(GetNode());
    };
    Tween::Scale(GetNode(), 0, FlySeconds()).OnComplete({this, gone});
}

void DirtyToy::FlyToPlace() {
    // OnCompleteAction is passed on here, so it must be set before the toy sets off.
    MoveToward(ObjectStatus::Completed, ObjectPlace->GetPosition(), false, OnCompleteAction, ObjectPlace->GetPlace());
}

void WhaledCloth::ChangeStatus(ObjectStatus status) {
    DirtyToy::ChangeStatus(status);
    if (status == ObjectStatus::Active) {
        // Set as soon as the garment can be touched, well before FlyToPlace reads it.
        OnCompleteAction = {this, &WhaledCloth::Fade};
    }
}

void WhaledCloth::InitCleaning() {
    AnalyticsManager::MechanicsBegin(GameMechanics::room_ironing);
    DirtyToy::InitCleaning();
}

void WhaledCloth::ToComplete() {
    DirtyToy::ToComplete();
    // Plays as the creases begin to fade. PlayCompleteSound is empty for garments, so the toys'
    // sound doesn't follow it.
    SoundManager::PlaySound(SoundConstants::IroningCompleteConst);
}

void WhaledCloth::Fade() {
    CompledCloth->SetActive(true);
    // Starts from invisible, since a folded garment at full alpha would show at once instead of
    // fading in. The big look vanishes in the same moment.
    SetAlpha(*CompledCloth, 0);
    SetAlpha(*BigImageObject, 0);
    Tween::Fade(CompledCloth, 1, Constants::CommonActionTime / 2).SetEase(Ease::InOutQuad);
}

}  // namespace game
