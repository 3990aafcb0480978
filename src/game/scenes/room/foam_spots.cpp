/*
 * Runs the chore as two passes over the same bubble colliders, spraying and then wiping, with a
 * timed soak between them. A tool's contact goes through CheckTrigger to BubbleCollide, which lets
 * the bubble take a step and drops its collider from _targetList once it has no more to take. When
 * the list is shorter than _completeValue, _nextAction starts the next stage; while that action is
 * empty, contacts are ignored. The tools reach the controller through the room, and listen for the
 * end of their pass just while they are dragged.
 */
#include "game/scenes/room/foam_spots.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/constants.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/room/room_controller.h"

namespace game {
namespace {

constexpr float MarkFadeSeconds = 0.5f;

Ref<DirtSpotController> Spots() {
    const auto room = RoomController::Instance();
    return room ? room->DirtSpotController : nullptr;
}

// The result is dereferenced at once, so the collider must have a Bubble above it. CheckTrigger
// therefore looks a collider up among the targets before it asks for the bubble.
Bubble& BubbleOf(const Collider& collider) {
    return *collider.GetNode().GetComponentInParent<Bubble>();
}

}  // namespace

// True tells the caller to keep the bubble as a target. With Health and Step at 3, each step
// changes the scale by a third, and three calls return true, true and false: the last step is
// still animated although the bubble is reported as done. A call during a step changes nothing and
// returns true.
bool Bubble::Grow(bool bigger) {
    if (_blocked) {
        return true;
    }
    const float size = ImageRect->LocalScale().x;
    // A shrinking bubble is also done once its scale is below 0.1, whatever Health it has left.
    if (Health < 1 || (!bigger && size < BubbleScaleBound)) {
        return false;
    }
    ProgressController::Instance().SetProgress();
    _blocked = true;
    const auto unblock = [this] { _blocked = false; };
    Tween::Scale(ImageRect, size + (bigger ? 1 : -1) / Step, BubbleGrowSpeed).OnComplete({this, unblock});
    return --Health > 0;
}

void Bubble::SetBig() {
    Tween::Scale(ImageRect, 1, BubbleGrowSpeed);
}

ColliderList DirtSpot::GetColliders() {
    m_Tutorial->SetActive(true);
    m_Tutorial->GetComponent<Image>()->SetColor(Color::White());
    Tween::Fade(m_Tutorial, 1, MarkFadeSeconds);
    ColliderList colliders;
    for (const auto& bubble : Bubbles) {
        colliders.push_back(bubble->Collider);
    }
    return colliders;
}

void DirtSpot::FadeImage() {
    Tween::Fade(DirtImageRect, 0, RoomSettings::Current().SoapReadyTimer);
}

void DirtSpotController::OnEnable() {
    for (const auto& spot : DirtSpots) {
        spot->GetNode().SetActive(true);
    }
}

void DirtSpotController::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    if (status == ObjectStatus::Active) {
        SoundManager::PlaySound(SoundConstants::LandSprayConst);
        ActivateSpots();
    }
}

void DirtSpotController::ActivateSpots() {
    for (const auto& spot : DirtSpots) {
        std::ranges::copy(spot->GetColliders(), std::back_inserter(_spotColliders));
    }
    _targetList = _spotColliders;
    // With 12 targets the value is 3, so the pass ends when 2 are left. With 3 targets the
    // division gives 0, and the lower bound of 1 makes the pass run until the list is empty; a
    // size is never below 0, so without the bound it would not end.
    _completeValue = std::max(static_cast<int>(_targetList.size()) / CompletValuePart, 1);
    _nextAction = {this, [this] { StartRoutine(Soak()); }};
    BeginPass(PanelType::SprayPanel);
}

void DirtSpotController::BeginPass(PanelType tools) {
    // The panel has to be stored first, because HintAtBubble passes it on to the tips.
    _currentPanel = PanelController::ActivatePanel(tools);
    HintAtBubble();
    ProgressController::Instance().InitProgress(static_cast<float>(_targetList.size() * Constants::FoamProgressSteps));
}

void DirtSpotController::HintAtBubble() const {
    auto waiting = _targetList;
    // A sprayed bubble is listed twice for the wiping, so once wiped it can still be in the list
    // with its collider off. The hint must not point at it.
    std::erase_if(waiting, [](const auto& target) { return !target->IsEnabled(); });
    if (!waiting.empty()) {
        TipsController::ChangeMechanics(_currentPanel, waiting[Random::Index(waiting)]->GetNode());
    }
}

Ref<Bubble> DirtSpotController::CheckTrigger(Collider& other, bool grow) {
    if (!_nextAction || std::find(_targetList.begin(), _targetList.end(), &other) == _targetList.end()) {
        return {};
    }
    BubbleCollide(other, grow);
    return BubbleOf(other);
}

// Walks _spotColliders because _targetList may hold a collider twice. The result is a list of its
// own, so the caller can report contacts from it while BubbleCollide erases targets. Growing
// bubbles are left out, since CheckTrigger accepts them too and the sponge would sound on every
// drag event.
ColliderList DirtSpotController::ReadyUnder(const Collider& tool) const {
    ColliderList ready;
    for (const auto& target : _spotColliders) {
        if (target->IsActiveAndEnabled() && std::ranges::find(_targetList, target) != _targetList.end() &&
            !BubbleOf(*target).IsGrowing() && tool.Overlaps(*target)) {
            ready.push_back(target);
        }
    }
    return ready;
}

void DirtSpotController::BubbleCollide(Collider& collider, bool grow) {
    if (!std::exchange(_soundPlayed, true)) {
        SoundManager::PlaySound(SoundConstants::SpongeActionConst);
    }
    if (Bubble& bubble = BubbleOf(collider); !bubble.Grow(grow)) {
        _targetList.erase(std::find(_targetList.begin(), _targetList.end(), &collider));
        collider.SetEnabled(false);
        if (grow) {
            bubble.Health = Bubble::BubbleStartHealth;
            _soapedColliders.push_back(collider);
        } else {
            bubble.Finish = true;
        }
    }
    if (std::ssize(_targetList) < _completeValue) {
        std::exchange(_nextAction, {})();  // No contact counts until the next pass has set its own.
    } else {
        HintAtBubble();
    }
}

Routine DirtSpotController::Soak() {
    SoundManager::PlaySound(SoundConstants::FoamAddedConst);
    AnalyticsManager::MechanicsComplete(GameMechanics::room_sprayFoam);
    ProgressController::Instance().SetCircle(false, true);
    SoapCompleteEvent();

    // Sprayed bubbles go in twice and the others once. With 20 bubbles the spraying ends at 4
    // left, so the list gets 16 + 20 = 36 entries. Each wiped bubble takes out one entry, and the
    // wiping ends at 24, after 12 bubbles.
    _targetList = _soapedColliders;
    std::ranges::copy(_spotColliders, std::back_inserter(_targetList));
    // Even a bubble that was never fully sprayed is brought to full size. Health and Step are set
    // alike, so that three wipes of a third each take it down to nothing.
    for (const auto& collider : _spotColliders) {
        Bubble& bubble = BubbleOf(*collider);
        bubble.Health = SoapStartHealth;
        bubble.Step = SoapStartHealth;
        collider->SetEnabled(true);
        bubble.SetBig();
    }
    _completeValue = WipedCompleteValue;

    Timer->GetComponent<game::Timer>()->Time = RoomSettings::Current().SoapReadyTimer;
    Timer->SetActive(true);
    for (const auto& spot : DirtSpots) {
        spot->FadeImage();
    }
    // The clock stands still under a popup, and only by running out does it give the hints back.
    const Wait soaked = Until([clock = Timer] { return !clock->IsActiveSelf(); });
    co_await soaked;
    InitNextColliders();
}

void DirtSpotController::InitNextColliders() {
    _nextAction = {this, &DirtSpotController::CompleteCleaning};
    BeginPass(PanelType::SpongePanel);
    ProgressController::Instance().SetCircle(true);
    SoundManager::PlaySound(SoundConstants::CleanFoamConst, true);
}

void DirtSpotController::CompleteCleaning() {
    // The wiping can end with bubbles still standing, which shrink a step and fade here. One that
    // is listed twice takes no second step, as Grow ignores it while the first is under way.
    for (const auto& collider : _targetList) {
        Bubble& bubble = BubbleOf(*collider);
        if (!bubble.Grow(false)) {
            bubble.Finish = true;
            collider->SetEnabled(false);
        }
        Tween::Fade(bubble.ImageRect, 0, MarkFadeSeconds);  // A finished room has no foam left on its walls.
    }
    SoundManager::PlaySound(SoundConstants::SpotsCleanedConst);
    AnalyticsManager::MechanicsComplete(GameMechanics::room_cleanFoam);
    RoomController::Instance()->RoomCompleted();
    GiveSuccessCandy();
    CleanCompleteEvent();
}

void FoamTool::OnBeginDrag(const PointerEvent& event) {
    PanelObject::OnBeginDrag(event);
    // Paired with the removal in OnEndDrag, so a tool that is not in hand does not react when the
    // pass ends.
    PassEnd(*Spots()) += {this, &PanelObject::Finished};
    if (Status == ObjectStatus::Dragged || Status == ObjectStatus::Active) {
        ProgressController::Instance().SetCircle(true);
    }
}

void FoamTool::OnDrag(const PointerEvent& event) {
    PanelObject::OnDrag(event);
    // Rubbed on foam that it already lies on, the tool goes on working it, as it would by leaving and coming back:
    // a child scrubs in small circles on one bubble rather than in strokes that leave the foam each time.
    const auto spots = Spots();
    const auto tool = GetComponent<Collider>();
    if (Status == ObjectStatus::Dragged && spots && tool) {
        for (const auto& bubble : spots->ReadyUnder(*tool)) {
            OnTriggerEnter(*bubble);
        }
    }
}

void FoamTool::OnEndDrag(const PointerEvent& event) {
    PanelObject::OnEndDrag(event);
    ProgressController::Instance().SetCircle(false);
    PassEnd(*Spots()) -= {this, &PanelObject::Finished};
}

void Spray::OnTriggerEnter(Collider& other) {
    // The splash test comes last, so that contacts go on counting while an earlier splash is still
    // playing.
    if (Status == ObjectStatus::Dragged && Spots() && Spots()->CheckTrigger(other, true) && !_splashing) {
        StartRoutine(Splashes());
    }
}

// Each round lasts the full splash time, but the growing takes only half of it, so the splash
// snaps back before the next one starts. At 0.4 seconds, three rounds take 1.2.
Routine Spray::Splashes() {
    const float seconds = RoomSettings::Current().SpraySplashSpeed;
    const Action<> snapBack(this, [this] { SplashRect->SetLocalScale({0, 1}); });
    _splashing = true;
    for (int i = 0; i < SplashCount; ++i) {
        SoundManager::PlaySound("spray_action");
        Tween::Scale(Splash, 1, seconds / 2).OnComplete(snapBack);
        co_await Seconds(seconds);
    }
    _splashing = false;
}

void Sponge::OnTriggerEnter(Collider& other) {
    if ((Status == ObjectStatus::Dragged || Status == ObjectStatus::Active) && Spots()->CheckTrigger(other, false)) {
        SoundManager::PlaySound(SoundConstants::FoamActionConst, false, true);
    }
}

}  // namespace game
