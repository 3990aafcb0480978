/*
 * Moves an object under the finger or by tween. Pointer events arrive through DragEvents, clear
 * the idle hint and keep DrugBegun up to date, without which WorldMove does nothing. MoveToward
 * raises FlyBlocker so that no drag is recorded until shortly after landing, and calls a status
 * hook at each end of the flight for subclasses to override. Move works within ObjectPlaceRect, so
 * that has to be set first.
 */
#include "game/core/objects/object_base.h"

#include "engine/animation/particle_system.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/place.h"
#include "game/core/roles.h"
#include "game/core/settings.h"

namespace game {
namespace {

constexpr float PressedScale = 1.3f;
constexpr float PressSeconds = 0.25f;

/// Shared by all objects, so that the hints don't nag.
struct HintSoundGate {
    // True while a hint sound may play; a try clears it and a timer sets it again.
    bool timeOut = true;
};

}  // namespace

void ObjectBase::Awake() {
    for (const auto& particles : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        particles->GetNode().SetActive(false);
    }
    // Both scales are taken once, so a release returns to the scale at Awake, not the one at the
    // press. A node at 0.9 grows to 1.17 and goes back to 0.9.
    m_SmallScale = GetNode().LocalScale();
    m_BigScale = m_SmallScale * PressedScale;
    ObjectRect = ObjectRect ? ObjectRect : GetNode();
}

void ObjectBase::OnDrag(const PointerEvent&) {
    TipsController::ResetTips();
}

void ObjectBase::OnEndDrag(const PointerEvent&) {
    TipsController::ResetTips();
    DrugBegun = false;
}

void ObjectBase::OnBeginDrag(const PointerEvent&) {
    TipsController::ResetTips();
    if (!FlyBlocker) {
        DrugBegun = true;
    }
}

void ObjectBase::OnPointerDown(const PointerEvent&) {
    TipsController::ResetTips();
    if (needScaleDrag) {
        Tween::Scale(GetNode(), m_BigScale, PressSeconds);
    }
}

void ObjectBase::OnPointerUp(const PointerEvent&) {
    TipsController::ResetTips();
    if (needScaleDrag) {
        Tween::Scale(GetNode(), m_SmallScale, PressSeconds);
    }
    HintAtRoomSoon();
}

void ObjectBase::HintAtRoomSoon() const {
    if (!dontShowOblokoOnPointerUp) {
        TipsController::PointAtRoomSoon();
    }
}

void ObjectBase::TryToPlayHintSound() {
    // The gate closes before the sound id is looked at, so an object without a hint sound also
    // holds back the others.
    if (!std::exchange(RunState<HintSoundGate>().timeOut, false)) {
        return;
    }
    Tween::DelayedCall(timeOutDelay, [] { RunState<HintSoundGate>().timeOut = true; }).SetRealTime();
    const std::string fixed = OverrideHintSound();
    if (const std::string& id = fixed.empty() ? HintSoundEventId : fixed; !id.empty()) {
        DoPlayHintSound(id);
    }
}

void ObjectBase::DoPlayHintSound(const std::string& eventId) {
    Log::Info("====> " + eventId, this);
    if (auto* room = FindRole<IRoom>()) {
        room->TryToPlaySingleUseSoundEvent(eventId);
    }
}

void ObjectBase::MoveToward(ObjectStatus status, Vec2 toward, bool local, Action<> statusAction, Ref<Node> newParent,
                            bool instantParent) {
    HintAtRoomSoon();
    FlyBlocker = true;
    // WorldMove then stops following a finger that is still down, which would pull against the
    // tween.
    DrugBegun = false;
    // Numbers the flights for the delayed call below. If flight 1 starts flight 2 from its landing
    // action, its call finds 1 != 2 and leaves the blocker up; the call of flight 2 finds 2 == 2
    // and clears it.
    const int flight = ++m_Flights;
    ObjectRect->SetAsLastSibling();
    StartMoveStatusChange(status);
    if (instantParent) {
        // The exchange empties newParent before the landing lambda copies it, so MoveInto does
        // nothing on landing.
        MoveInto(std::exchange(newParent, {}));
    }

    const auto land = [=, this] {
        EndMoveStatusChange(status);
        MoveInto(newParent);
        statusAction();
        if (IsAlive() && GetNode().IsActiveInHierarchy()) {
            // A flight that has begun meanwhile keeps the blocker for itself.
            Tween::DelayedCall(BlockDisableDelay, {this, [=, this] { FlyBlocker &= flight != m_Flights; }});
        }
    };
    const float seconds = GlobalSettings::Current().ToyFlySpeed;
    (local ? Tween::MoveLocal(ObjectRect, toward, seconds) : Tween::Move(ObjectRect, toward, seconds))
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, land});
}

void ObjectBase::MoveInto(Ref<Node> parent) {
    if (parent) {
        ObjectRect->SetParent(parent);
        ObjectPlaceRect = parent;
    }
}

void ObjectBase::InitObjectRects() {
    SetRects();
    if (OnFlat) {
        // Added to the present position, so each further call on an OnFlat object shifts it again.
        ObjectRect->SetAnchoredPosition(ObjectRect->AnchoredPosition() + FlatSurfaceOffcet);
    }
    _previousParent = ObjectRect->Parent();
    StartScale = ObjectRect->LocalScale();
    if (IgnorePlaceAttachment) {
        return;
    }
    auto* room = FindRole<IRoom>();
    ObjectPlace = room ? room->GetPlace(Id, GetName()) : nullptr;
    if (!ObjectPlace) {
        Log::Error("Place " + GetName() + " have no place!", this);
    }
}

void ObjectBase::SetRects() {
    ObjectRect = GetNode();
    ObjectPlaceRect = GetNode().Parent();
}

void ObjectBase::SetZone(Ref<Node> spot, bool rotate) {
    ObjectRect->SetParent(spot, false);
    ObjectRect->SetAnchoredPosition({});
    if (rotate && StartAngle.Type == ObjectAngle::Random) {
        ObjectRect->SetLocalRotation(Random::Range(-StartAngle.Random, StartAngle.Random));
    } else if (rotate && StartAngle.Type == ObjectAngle::Nine) {
        // On its side, the object's width becomes its height, so it is lowered by half of it: one
        // 200 wide goes to y = -100.
        ObjectRect->SetLocalRotation(90);
        ObjectRect->SetAnchoredPosition({0, -ObjectRect->Size().x / 2});
    }
}

void ObjectBase::TweenEul(float angle, float time) {
    Tween::Rotate(ObjectRect, angle, time);
}

void ObjectBase::ChangeLayer(bool front) {
    const auto* room = FindRole<IRoom>();
    if (!room) {
        return;
    }
    if (front) {
        // Remembered for the way back. Calls must alternate, since a second one with front would
        // record the front layer itself.
        _previousParent = ObjectRect->Parent();
        ObjectRect->SetParent(room->FrontLayer());
    } else {
        ObjectRect->SetParent(_previousParent);
        ObjectRect->SetAsFirstSibling();
    }
    SetRects();
}

void ObjectBase::Move(const PointerEvent& event) {
    // With the default offset, a finger at (40, 10) within ObjectPlaceRect puts the object at (40,
    // 160), above the fingertip.
    ObjectRect->SetLocalPosition(Canvases::ScreenToLocal(*ObjectPlaceRect, event.Position) + DrugOffcet);
}

void ObjectBase::WorldMove(const PointerEvent& event, bool onlyY) {
    if (DrugBegun) {
        const Vec2 finger = Canvases::ScreenToWorld(*ObjectRect, event.Position);
        ObjectRect->SetPosition({onlyY ? ObjectRect->Position().x : finger.x, finger.y});
    }
}

void DragEvents::Awake() {
    ObjectBase = ObjectBase ? ObjectBase : GetComponent<game::ObjectBase>();
    if (!ObjectBase) {
        Log::Error("Object Base not found on " + GetName(), this);
        Destroy(this);
    }
}

void DragEvents::Forward(void (game::ObjectBase::*handler)(const PointerEvent&), const PointerEvent& event) const {
    // All five handlers come through here, so SetDrag(false) stops presses and releases as well as
    // drags.
    if (_draggable) {
        (*ObjectBase.*handler)(event);
    }
}

}  // namespace game
