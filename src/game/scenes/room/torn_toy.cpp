/*
 * Runs the mending of a torn toy, from the touch that opens its close-up to the flight home.
 * TornToy asks TornToyGame for a close-up; a Patch dragged onto the hole gives it a sprite and
 * brings out the stitches; StitchZone taps then heal them one at a time, and the last hands the
 * patch's sprite back to the toy. Patches and stitches know nothing of the toy: they reach the
 * close-up through the run state, which holds it and the patch on its hole. SetGame must therefore
 * have filled that state before a stitch is healed.
 */
#include "game/scenes/room/torn_toy.h"

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/place.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/room/room_controller.h"

namespace game {
namespace {

struct Mending {
    Ref<TornToyBase> CurrentTornBase;
    Ref<Patch> CurrentPatch;
};

}  // namespace

Ref<TornToyBase>& TornToyGame::CurrentTornBase() {
    return RunState<Mending>().CurrentTornBase;
}

Ref<Patch>& TornToyGame::CurrentPatch() {
    return RunState<Mending>().CurrentPatch;
}

bool TornToyGame::SetGame(Ref<TornToy> tornToy) {
    // The toy's Id picks the template: Id 3 loads "TornToyBases/3.tornToyBase".
    const std::string path = "TornToyBases/" + std::to_string(tornToy->Id) + ".tornToyBase";
    const auto original = Resources::Load<Template>(path);
    if (!original) {
        Log::Error("Torn toy - " + GetName() + ", path - '" + path + "' not found.", this);
        return false;
    }
    const auto closeUp = Instantiate(original)->GetComponent<TornToyBase>();
    // Replacing the whole record also empties CurrentPatch. Otherwise the first patch on this toy
    // would send a patch of the preceding toy back to the panel.
    RunState<Mending>() = {closeUp, {}};
    closeUp->Init(tornToy);
    TipsController::ChangeMechanics(PanelController::ActivatePanel(PanelType::PatchPanel), closeUp->TornRect);
    return true;
}

void TornToy::OnPointerDown(const PointerEvent& event) {
    RoomObject::OnPointerDown(event);
    if (Status != ObjectStatus::Active) {
        return;
    }
    // The close-up is opened before the toy changes its status or starts to fade, so a toy without
    // a template is skipped while it is still as the child touched it.
    if (const auto room = RoomController::Instance(); !room->TornToyGame->SetGame(this)) {
        room->Skip(*this);
        return;
    }
    MoveToward(ObjectStatus::NextStage, {});
    TweenToy(true);
    ChangeLayer(true);
}

void TornToy::TweenToy(bool show) {
    // Runs when the tween ends. On the way out the image is switched off only after it has faded;
    // on the way back the toy keeps its raised layer until it has arrived.
    const auto arrive = [this, show] {
        ObjectImage->SetEnabled(!show);
        if (!show) {
            ChangeLayer(false);
        }
    };
    const float seconds = GlobalSettings::Current().ToyFlySpeed;
    Tween::Fade(GetNode(), show ? 0 : 1, seconds).SetEase(Ease::InOutQuad);
    Tween::Rotate(GetNode(), 0, seconds).SetEase(Ease::InOutQuad);
    // The three tweens last equally long, so the callback on this one stands for the end of them
    // all.
    Tween::Scale(GetNode(), show ? TornToyScale : 1, seconds).SetEase(Ease::InOutQuad).OnComplete({this, arrive});
}

void TornToy::Complete(std::shared_ptr<Sprite> sprite) {
    // The way out left this image disabled, so it is switched on before the fade back, which would
    // otherwise show nothing until its end.
    ObjectImage->SetEnabled(true);
    TweenToy(false);
    TornImage->SetEnabled(true);
    TornImage->SetSprite(std::move(sprite));
    // A toy without a place flies back to where it started.
    MoveToward(ObjectStatus::Completed, ObjectPlace ? ObjectPlace->GetPosition() : StartPosition, false, {},
               ObjectPlace ? ObjectPlace->GetPlace() : nullptr);
}

void Patch::OnTriggerEnter(Collider& other) {
    const auto closeUp = TornToyGame::CurrentTornBase();
    // A dragged patch may cross other colliders, and one that isn't held may touch the hole;
    // neither counts as a landing.
    if (Status != ObjectStatus::Dragged || !closeUp || closeUp->TornCollider != &other) {
        return;
    }
    closeUp->SetTornSprite(*this);
    // The exchange records this patch and yields the one it replaces, which is null for the first
    // patch on a toy.
    if (const auto previous = std::exchange(TornToyGame::CurrentPatch(), this)) {
        previous->BackToPanel();
    }
    PanelController::SetPanelObject(this, true, false, true);
}

void Patch::BackToPanel() {
    // Undoes what SetTornSprite hid, the slot in the panel as well as the patch itself.
    ScrollPlace->SetActive(true);
    GetNode().SetParent(ScrollPlace, false);
    GetNode().SetAnchoredPosition({});
    GetNode().SetAsFirstSibling();
    GetNode().SetActive(true);
    Unattached = DrugBegun = false;
    ChangeStatus(ObjectStatus::Active);
    PanelController::SetPanelObject(this, false, false, true);
}

void Stitch::Heal() {
    // A second call ends here, so a stitch can't count twice in the progress.
    if (std::exchange(_healed, true)) {
        return;
    }
    StitchImage->SetSprite(CompletedStitchSprite);
    TornToyGame::CurrentTornBase()->HealStitch(*this);
    Glow->SetEnabled(false);
}

void StitchZone::OnPointerDown(const PointerEvent&) {
    // A zone with two stitches sews the first at one tap and keeps its image; the second tap
    // empties the list and switches the image off.
    if (!Stitches.empty()) {
        Stitches.front()->Heal();
        Stitches.erase(Stitches.begin());
    }
    ZoneImage->SetEnabled(!Stitches.empty());
}

void TornToyBase::Init(Ref<TornToy> tornToy) {
    _tornToy = tornToy;
    BaseRect->SetParent(RoomController::Instance()->TornToyMinigameTransform, false);
    AnalyticsManager::MechanicsBegin(GameMechanics::room_tornToy);
}

void TornToyBase::TweenFade(bool show) {
    const float seconds = RoomSettings::Current().DirtyToyFlySpeed;
    TipsController::PointAtRoom();
    if (!show) {
        Tween::FadeGroup(Group, 0, seconds).OnComplete({this, [this] { Destroy(GetNode()); }});
        return;
    }
    // Starts from invisible, so that the fade in has its full range whatever alpha the group had.
    Group->Alpha = 0;
    Tween::FadeGroup(Group, 1, seconds).SetEase(Ease::InQuad);
}

void TornToyBase::SetBlocker(bool show) {
    PanelController::SetEventBlocker(show);
}

// Runs for each patch that lands, so a replacement sets the sprite and the progress anew. The
// progress total is the number of stitches left, and HealStitch calls SetProgress once for each.
void TornToyBase::SetTornSprite(Patch& patch) {
    HintAtStitch();
    ProgressController::Instance().InitProgress(static_cast<float>(StitchesList.size()));
    StitchesPlace->SetActive(true);
    PatchImage->SetSprite(patch.PatchImage->GetSprite());
    PatchImage->GetNode().SetActive(true);
    patch.GetNode().SetActive(false);
    patch.ScrollPlace->SetActive(false);
    ProgressController::Instance().SetCircle(true);
}

// Needs at least one stitch left, since at() has nothing to return from an empty list.
void TornToyBase::HintAtStitch() const {
    TipsController::ChangeMechanics(StitchesList.at(Random::Index(StitchesList))->StitchRect);
}

void TornToyBase::HealStitch(Stitch& stitch) {
    ProgressController::Instance().SetProgress();
    TipsController::ResetTips();
    // Taken out before the checks below, so that an empty list means this stitch was the last.
    std::erase(StitchesList, &stitch);
    stitch.StitchImage->SetTakesTouches(false);
    // The first stitch settles the choice of patch: the panel's objects are disabled and the panel
    // is put away.
    if (std::exchange(_firstStitch, false)) {
        PanelController::SetObjectsStatus(ObjectStatus::Disabled);
        // The list is read when the callback runs, not now. If the sewing is finished by then,
        // this leaves the blocker off instead of putting it back after CompleteSewing lifted it.
        PanelController::ReturnPanel({this, [this] { SetBlocker(!StitchesList.empty()); }});
    }
    StitchesList.empty() ? CompleteSewing() : HintAtStitch();
}

void TornToyBase::CompleteSewing() {
    ProgressController::Instance().SetCircle(false, true);
    SetBlocker(false);
    SoundManager::PlaySound(SoundConstants::TornHealedConst);
    AnalyticsManager::MechanicsComplete(GameMechanics::room_tornToy);
    _tornToy->Complete(PatchImage->GetSprite());
    TweenFade(false);
}

}  // namespace game
