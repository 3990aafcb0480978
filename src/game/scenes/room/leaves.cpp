/*
 * Hands each status on to a list of room objects and has each of them call the room's NextStep
 * when it is done. CheckLeaves acts on the book and the panel only when all of them share a
 * status.
 */
#include "game/scenes/room/leaves.h"

#include <algorithm>

#include "game/core/panel/panel_controller.h"
#include "game/core/roles.h"

namespace game {
namespace {

struct LiveLeaves {
    Ref<Leaves> Instance;
};

void ReportToRoomWhenDone(RoomObject& leaf) {
    leaf.SetSuccessEventCallback();
    leaf.CompleteEvent = [earlier = leaf.CompleteEvent](Ref<ObjectBase> done) {
        earlier(done);
        if (auto* room = FindRole<IRoom>()) {
            room->NextStep(done);
        }
    };
}

}  // namespace

Ref<Leaves> Leaves::Instance() {
    return RunState<LiveLeaves>().Instance;
}

void Leaves::Awake() {
    RoomObject::Awake();
    RunState<LiveLeaves>().Instance = this;
}

void Leaves::ChangeStatus(ObjectStatus status) {
    RoomObject::ChangeStatus(status);
    // Start already comes through here, and later calls must not wrap CompleteEvent again, or one
    // leaf would advance the room more than once.
    const bool areReporting = std::exchange(m_AreReporting, true);
    for (const auto& leaf : LeavesObjects) {
        leaf->ChangeStatus(status);
        if (!areReporting) {
            ReportToRoomWhenDone(*leaf);
        }
    }
}

void Leaves::CheckLeaves(ObjectStatus status) {
    if (std::ranges::all_of(LeavesObjects, [&](const auto& leaf) { return leaf->Status == status; })) {
        SetBook(status == ObjectStatus::NextStage);
        if (status == ObjectStatus::Completed) {
            PanelController::ReturnPanel();
        }
    }
}

}  // namespace game
