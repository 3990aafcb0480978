/*
 * Gives the things in the yard two ways out. A tap while `Active` sends one the book still lacks
 * up to the front and then into its place there, after which it is destroyed. Once the sweeping
 * stage sets `NextPhase`, the way to the pile is cut into the points of `_moveStages`, and each
 * touch of a dragged tool that fits uses up one of them through Move and EndStep. The stage hears
 * of a leaf's last step when it begins, but of the pile's when it ends.
 */
#include "game/scenes/yard/leaf.h"

#include "engine/math/random.h"
#include "engine/timing/tween.h"
#include "game/scenes/yard/book.h"
#include "game/scenes/yard/book_controller.h"
#include "game/scenes/yard/dust.h"
#include "game/scenes/yard/sweep_leaves_controller.h"
#include "game/scenes/yard/yard_controller.h"
#include "game/scenes/yard/yard_tools.h"

namespace game {
namespace {

constexpr int WorldUnitsPerStep = 2;

}  // namespace

void Leaf::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    // EndStep sets `NextPhase` again after each step; without the test for zero, the way would be
    // divided anew from wherever the leaf then lies.
    if (status == ObjectStatus::NextPhase && _targetPosition == Vec2(0)) {
        CalculateSteps();
    } else if (status == ObjectStatus::Active && LittleImageRect) {
        LittleImageRect->SetLocalRotation(Random::Range(LeafStartAngle, -LeafStartAngle));
    }
}

void Leaf::ZoneToFront() {
    if (ObjectPlaceRect) {
        ObjectPlaceRect->SetAsLastSibling();
    }
}

void Leaf::OnPointerDown(const PointerEvent& event) {
    RoomObject::OnPointerDown(event);
    if (Status == ObjectStatus::Active) {
        AttachToPanel();
        ChangeStatus(ObjectStatus::NextStage);
    }
}

void Leaf::AttachToPanel() {
    const auto book = YardController::Get<BookController>();
    if (book->IsLeafCompleted(Id)) {
        return;
    }
    GiveSuccessCandy();
    const auto yard = YardController::Instance();
    yard->SetBlocker(true);
    _leafPlace = book->ScrollToPickedLeaf(Id, {this, &Leaf::FlyIntoPanel});

    LittleImage->SetActive(false);
    BigImage->SetActive(true);
    // Held up, it is before all else, the candies it has just earned included.
    ObjectRect->SetParent(yard->FrontRect);
    const float seconds = GlobalSettings::Current().ScrollPanelMoveSpeed;
    Tween::Scale(BigImageRect, _leafPlace->BookLeaf->GetNode().LocalScale(), seconds).SetEase(Ease::InOutQuad);
    Tween::Move(GetNode(), yard->Yard->Position(), seconds).SetEase(Ease::InOutQuad);
}

void Leaf::FlyIntoPanel() {
    SetZone(YardController::Instance()->FrontRect, false);
    Tween::Move(GetNode(), _leafPlace->GetNode().Position(), YardSettings::Current().LeafFlySpeed)
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, &Leaf::FillLeafPlace});
}

void Leaf::FillLeafPlace() {
    _leafPlace->ActivateLeaf();
    // Off the list before it is destroyed, since the sweeping goes on until `YardObjects` is
    // empty.
    std::erase(YardController::Instance()->YardObjects, Ref(this));
    Destroy(GetNode());
    YardController::Get<BookController>()->CheckFindComplete();
}

void Leaf::CalculateSteps() {
    const auto sweeping = YardController::Get<SweepLeavesController>();
    const bool isPile = LeaveType == LeaveTypes::Pile;
    _targetPosition = isPile ? sweeping->Shovel->PilePlace->Position() : sweeping->Pile->GetNode().Position();
    const Vec2 start = GetNode().Position();
    const int distance = static_cast<int>(glm::distance(start, _targetPosition));
    // A distance of 7.6 is cut to 7 and gives 3 steps; 1.5 would give 0, which the lower bound
    // lifts to 1 so that there is a point to move to.
    _steps = isPile ? PileCollectSteps : std::max(distance / WorldUnitsPerStep, 1);
    _moveStages.clear();
    for (int i = 1; i <= _steps; ++i) {
        // The last fraction is 1, so the final point is the target itself; with 4 steps the
        // fractions are 0.25, 0.5, 0.75 and 1.
        _moveStages.push_back(glm::mix(start, _targetPosition, static_cast<float>(i) / static_cast<float>(_steps)));
    }
}

void Leaf::OnTriggerEnter(Collider& other) {
    const auto tool = other.GetComponent<YardSweep>();
    // Touches during a step are ignored, so two steps of one leaf never overlap.
    if (!tool || tool->Status != ObjectStatus::Dragged || Status == ObjectStatus::Flying) {
        return;
    }
    YardController::Instance()->DustAnimationController->SetDust(true, tool->GetNode());
    // The pile is pushed by the tool for leaves; the rest need a tool of their own type.
    if (tool->LeaveType == (LeaveType == LeaveTypes::Pile ? LeaveTypes::Leaves : LeaveType)) {
        Move(tool);
    }
}

void Leaf::Move(Ref<YardSweep> ys) {
    if (ys->Status != ObjectStatus::Dragged) {
        return;
    }
    ChangeStatus(ObjectStatus::Flying);
    if (_moveStages.empty()) {
        return;
    }
    ZoneToFront();
    const auto& settings = YardSettings::Current();
    Tween::Move(GetNode(), _moveStages.front(), settings.JunkSweepSpeed)
        .SetEase(settings.JunkSweepCurve)
        .OnComplete({this, [=, this] { EndStep(ys); }});
    // Dropped as the step starts, so an empty list in EndStep means that the last step is done.
    _moveStages.erase(_moveStages.begin());
    if (_moveStages.empty() && LeaveType != LeaveTypes::Pile) {
        YardController::Get<SweepLeavesController>()->JunkCollected(this, ys);
    }
}

void Leaf::EndStep(Ref<YardSweep> ys) {
    YardController::Instance()->DustAnimationController->SetDust(false);
    ChangeStatus(ObjectStatus::NextPhase);
    if (!_moveStages.empty()) {
        return;
    }
    const auto sweeping = YardController::Get<SweepLeavesController>();
    // Brings up the first look when the first piece lands; from then on SetPile ignores it.
    sweeping->SetPile(0);
    if (LeaveType == LeaveTypes::Pile) {
        SetZone(sweeping->Shovel->PilePlace, false);
        sweeping->PileCollected(GetComponent<Pile>(), ys);
    } else {
        Destroy(GetNode());
    }
}

}  // namespace game
