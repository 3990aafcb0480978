/*
 * Lets the player mend cracks in the room with glue. GlueController draws the cracks and adds them
 * to the room's list of things to tidy; touching one starts ActivateCrack, which opens a close-up
 * with its spots. GlueNose reports each contact of a dragged tube to CheckGlueCollision, which
 * fills spots until few enough are left, and BeginDrying then fills the rest, fades the crack and
 * starts the timer. CompleteCrack tells the room to go on and closes the close-up. The Colliders
 * list of the current CrackBase holds the spots still dry, and everything about progress is
 * decided from it.
 */
#include "game/scenes/room/cracks.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/yorla.h"
#include "game/scenes/room/objects_generator.h"
#include "game/scenes/room/room_controller.h"

namespace game {
namespace {

constexpr int CracksPerRoom = 2;

// Half of GlueTimer: with a timer of 4 the crack fades for 2 seconds.
float CrackFadeSeconds() {
    return RoomSettings::Current().GlueTimer / 2;
}

void ShowYorla(bool show) {
    if (YorlAnimationController::HaveInstance()) {
        YorlAnimationController::Instance().MoveYorla(show);
    }
}

}  // namespace

void Crack::OnPointerDown(const PointerEvent& event) {
    RoomObject::OnPointerDown(event);
    if (Status == ObjectStatus::Active) {
        // Without this a second touch could start ActivateCrack again for the same crack.
        Image->SetTakesTouches(false);
        StartRoutine(RoomController::Instance()->GlueController->ActivateCrack(this));
    }
}

void GlueSpot::Grow(Color color) {
    Image->SetColor(color);
    Tween::Scale(ImageRect, 1, Constants::CommonActionTime).SetEase(Ease::OutQuad);
}

void GlueSpot::Fade() {
    Tween::Scale(ImageRect, GlueFadeScaleValue, GlueFadeTime);
    // The node goes only when the fade has ended, 2 seconds after the call.
    Tween::Fade(ImageRect, 0, GlueFadeTime).OnComplete({this, [this] { Destroy(GetNode()); }});
}

void CrackBase::Awake() {
    RoomObject::Awake();
    // Spots set in the asset win over a search of the children.
    if (Spots.empty()) {
        Spots = GlueSpots->GetComponentsInChildren<GlueSpot>();
    }
    for (const auto& spot : Spots) {
        Colliders.push_back(spot->Collider);
    }
    GlueSpots->SetAsLastSibling();
}

void CrackBase::FadeCrack() {
    const auto hide = [this] {
        for (const auto& image : Images) {
            image->SetEnabled(false);
        }
    };
    // Keeps the glue drawn over the crack while the crack fades beneath it.
    GlueSpots->SetAsLastSibling();
    Tween::Fade(ImageRect, 0, CrackFadeSeconds()).SetEase(Ease::InOutQuad).OnComplete({this, hide});
    StartRoutine(Dry(CrackFadeSeconds()));
}

// Waits as long as the crack takes to fade, then gives the candy and lets the glue fade too.
Routine CrackBase::Dry(float delay) {
    co_await Seconds(delay);
    GiveSuccessCandy();
    for (const auto& spot : Spots) {
        spot->Fade();
    }
}

void Glue::OnBeginDrag(const PointerEvent& event) {
    PanelObject::OnBeginDrag(event);
    if (Status == ObjectStatus::Dragged || Status == ObjectStatus::Active) {
        ProgressController::Instance().SetCircle(true);
    }
}

void Glue::OnEndDrag(const PointerEvent& event) {
    PanelObject::OnEndDrag(event);
    ProgressController::Instance().SetCircle(false);
}

void GlueNose::OnTriggerEnter(Collider& other) {
    // A tube that merely lies in the panel or flies back to it leaves no glue.
    if (Glue->Status == ObjectStatus::Dragged) {
        RoomController::Instance()->GlueController->CheckGlueCollision(other, *Glue);
    }
}

void GlueController::ChangeStatus(ObjectStatus status) {
    if (status != ObjectStatus::Active) {
        return;
    }
    auto& toTidy = RoomController::Instance()->RoomObjects;
    // The controller only stands in for its cracks, so it leaves the list and the drawn cracks
    // take its place. Otherwise the room would count it as one more thing to tidy.
    std::erase(toTidy, this);
    for (int i = 0; i < CracksPerRoom && !Cracks.empty(); ++i) {
        const auto crack = TakeAny(Cracks);
        if (crack->Id == ClosetCrackId) {
            // The closet's crack replaces whatever was drawn before it. If crack 1 comes first and
            // 3 second, only 3 is activated.
            m_ActivatedCracks = {crack};
            break;
        }
        m_ActivatedCracks.push_back(crack);
    }
    for (const auto& crack : m_ActivatedCracks) {
        toTidy.push_back(crack);
        crack->ChangeStatus(ObjectStatus::Active);
        crack->GetNode().SetActive(true);
    }
}

Routine GlueController::ActivateCrack(Ref<Crack> crack) {
    AnalyticsManager::MechanicsBegin(GameMechanics::room_glue);
    _currentCrack = _activatedCrack = crack;
    _currentCrackBase = MakeCrackBase(*crack);
    if (!_currentCrackBase) {
        Log::Error("CrackBase component not found on " + crack->GetName(), this);
        // A crack that can't be opened must leave the list, or RemoveCrack would never find it
        // empty and the closing sound would not play.
        std::erase(m_ActivatedCracks, crack);
        RoomController::Instance()->Skip(*crack);
        co_return;
    }
    ShowYorla(false);
    co_await EndOfFrame();

    ProgressController::Instance().InitProgress(static_cast<float>(_currentCrackBase->Colliders.size()));
    Shadow->SetActive(true);
    _currentCrackBase->GetNode().SetParent(GetNode(), false);
    // The spots move out of the close-up, so they don't fade with its group. That is why
    // CompleteCrack has to destroy them separately.
    _currentCrackBase->GlueSpots->SetParent(GetNode());
    Tween::Fade(ShadowRect, Constants::ShadowFadeValue, FadeInTime);
    PanelController::ActivatePanel(PanelType::GluePanel);
    HintAtSpot();
}

// The closet reuses the close-up already in the scene; the others are copied from a template, such
// as "/crack.base.1" under FolderName for Id 1. Returns an empty reference if the template or its
// CrackBase is missing.
Ref<CrackBase> GlueController::MakeCrackBase(const Crack& crack) {
    if (crack.Id == ClosetCrackId && ClosetCrackBase) {
        ClosetCrackBase->GetNode().SetActive(true);
        return ClosetCrackBase;
    }
    const auto original = Resources::Load<Template>(FolderName + "/crack.base." + std::to_string(crack.Id));
    if (!original || !original->Root().GetComponent<CrackBase>()) {
        return {};
    }
    const auto copy = Instantiate(original, GetNode())->GetComponent<CrackBase>();
    copy->Group->Alpha = 0;
    Tween::FadeGroup(copy->Group, 1, FadeInTime);
    return copy;
}

// Needs at least one dry spot. CheckGlueCollision calls it only while ten or more are left.
void GlueController::HintAtSpot() const {
    const auto& dry = _currentCrackBase->Colliders;
    TipsController::ChangeMechanics(PanelController::GetPanel(), dry.at(Random::Index(dry))->GetNode());
}

void GlueController::CheckGlueCollision(Collider& other, Glue& glue) {
    // Erasing the collider is also the test: a foreign one, or a spot already filled, removes
    // nothing and is ignored.
    if (!_currentCrackBase || std::erase(_currentCrackBase->Colliders, &other) == 0) {
        return;
    }
    other.GetNode().GetComponentInParent<GlueSpot>()->Grow(glue.Color);
    other.SetEnabled(false);
    ProgressController::Instance().SetProgress();
    // With 12 spots the first two touches leave 11 and 10 and move the hint; the third leaves 9
    // and starts the drying.
    std::ssize(_currentCrackBase->Colliders) <= SpotsForgiven ? BeginDrying(glue) : HintAtSpot();
}

void GlueController::BeginDrying(Glue& glue) {
    // Emptying the list as it is read makes CheckGlueCollision ignore later contacts, so drying
    // can't begin twice.
    for (const auto& dry : std::exchange(_currentCrackBase->Colliders, {})) {
        dry->GetNode().GetComponentInParent<GlueSpot>()->Grow(glue.Color);
    }
    ProgressController::Instance().SetCircle(false, true);
    Timer->TimerComplete = {this, &GlueController::CompleteCrack};
    Timer->GetNode().SetActive(true);
    PanelController::SetObjectsStatus(ObjectStatus::Disabled);
    _currentCrackBase->FadeCrack();
    glue.MoveToward(ObjectStatus::Disabled, {}, true, [] { PanelController::ReturnPanel(); });
    // The crack is copied into the callback, so a later change of _currentCrack can't make it
    // remove another one.
    const auto remove = [this, crack = _currentCrack] { RemoveCrack(crack); };
    Tween::Fade(_currentCrack->GetNode(), 0, CrackFadeSeconds()).OnComplete({this, remove});
}

void GlueController::RemoveCrack(Ref<Crack> crack) {
    std::erase(m_ActivatedCracks, crack);
    // With two cracks the sound waits for the second to go.
    if (m_ActivatedCracks.empty()) {
        SoundManager::PlaySound(SoundConstants::CracksStickedConst);
    }
    Destroy(crack->GetNode());
}

void GlueController::CompleteCrack() {
    AnalyticsManager::MechanicsComplete(GameMechanics::room_glue);
    RoomController::Instance()->NextStep(_activatedCrack);
    Timer->TimerComplete = {};
    ShowYorla(true);

    // Clearing the field first makes CheckGlueCollision return at once while the close-up is still
    // fading.
    const auto closeUp = std::exchange(_currentCrackBase, {});
    const bool isCloset = closeUp == ClosetCrackBase;
    const auto close = [=, this] {
        Shadow->SetActive(false);
        Destroy(closeUp->GlueSpots);
        // The closet's mended door stays in the room, while any other close-up is thrown away
        // after fading out.
        isCloset ? closeUp->GetNode().SetParent(ClosetPlace, false) : Destroy(closeUp->GetNode());
    };
    Tween::Fade(ShadowRect, 0, FadeInTime).OnComplete({this, close});
    if (!isCloset) {
        Tween::FadeGroup(closeUp->Group, 0, FadeInTime);
    }
}

}  // namespace game
