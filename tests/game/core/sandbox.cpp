/*
 * Gives the sandbox's room, toy and tool just enough behaviour to be played with, and boots their
 * scene for the tests.
 */
#include "sandbox.h"

#include "engine/assets/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/modules.h"

namespace game {

// Expects a Place in the scene, and returns null for any id but that one's.
Ref<Place> SandboxRoom::GetPlace(int id, const std::string&) {
    const auto place = FindObjectOfType<Place>();
    return place->Id == id ? place : nullptr;
}

void SandboxToy::Start() {
    // Comes first, as the lines below need ObjectPlace.
    InitObjectRects();
    ChangeStatus(ObjectStatus::Active);
    TipTarget = ObjectPlace->GetPlace();
    // The first target is for a success, the second leads a missed toy home.
    CheckPositionC->InitCheckPosition({ObjectPlace->GetPosition(), ObjectStatus::Completed, {}, TipTarget},
                                      {StartPosition, ObjectStatus::Active});
}

void SandboxToy::OnDrag(const PointerEvent& event) {
    // The base goes first, as it settles the status that decides whether the toy follows the
    // finger.
    RoomObject::OnDrag(event);
    if (Status == ObjectStatus::Dragged) {
        Move(event);
    }
}

void SandboxTool::OnTriggerEnter(Collider& other) {
    // A tool that merely flies across the basin must not finish.
    if (Status == ObjectStatus::Dragged && other.GetName() == "Basin") {
        GiveSuccessCandy();
        Finished();
    }
}

SandboxTest::SandboxTest() {
    Settings.Register = [](Registry& registry) {
        RegisterModules(registry);
        registry.Add<SandboxRoom, SandboxToy, SandboxTool>();
    };
    Settings.BootScene = "Sandbox";
}

void SandboxTest::Enter() {
    Boot();
    Step();
}

Ref<ScrollablePannel> SandboxTest::OpenPanel(PanelType type) {
    const auto panel = PanelController::ActivatePanel(type);
    Pass(GlobalSettings::Current().PanelFlySpeed + 0.1f);
    return panel;
}

Vec2 SandboxTest::Units(float x, float y) {
    return Vec2(x, y) * ComponentAt<Canvas>("Canvas").ScaleFactor();
}

}  // namespace game
