#pragma once

#include "game/core/objects/room_object.h"

namespace game {

class ScrollablePannel;

/// Several things of the room that take each status together, and the book that they are collected in.
class Leaves : public RoomObject {
public:
    /// Empty unless one is alive.
    static Ref<Leaves> Instance();

    void Awake() override;
    void Start() override { ChangeStatus(Status); }
    void ChangeStatus(ObjectStatus status) override;

    void SetBook(bool show) { Book->SetActive(show); }
    /// Once all have that status: `NextStage` shows the book, any other hides it, and `Completed` returns the panel.
    void CheckLeaves(ObjectStatus status);

    std::vector<Ref<RoomObject>> LeavesObjects;
    Ref<Node> Book;
    Ref<ScrollablePannel> LeavesPanel;

private:
    bool m_AreReporting = false;

    BOOST_DESCRIBE_CLASS(Leaves, (RoomObject), (LeavesObjects, Book, LeavesPanel, SetBook), (), ())
};

}  // namespace game
