/*
 * Declares the small world in which the core's tests play: a room that notes what it is told, a
 * toy, a tool and the fixture that boots their scene. Tests act through the fixture's helpers and
 * then read the room's lists and the toy's counter. The lists live in the scene's components, so a
 * new Enter starts them empty.
 */
#pragma once

#include "game/core/hints/tips_controller.h"
#include "game/core/objects/check_position.h"
#include "game/core/objects/place.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/panel_object.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/settings.h"
#include "support/engine_test.h"

namespace game {

/// Records what its objects report.
class SandboxRoom : public Component, public IRoom {
public:
    Ref<Place> GetPlace(int id, const std::string&) override;
    const ObjectList& RemainingObjects() const override { return Remaining; }
    Ref<Node> FrontLayer() const override { return Node::FindWithName("Carried"); }
    void TryToPlaySingleUseSoundEvent(const std::string& eventId) override { Spoken.push_back(eventId); }
    void NextStep(Ref<ObjectBase> object) override { Done.push_back(object); }

    ObjectList Remaining;
    // In the order of the reports, with repeats kept, so a size of one proves that a toy reported
    // once.
    ObjectList Done;
    // Ids of the sounds that were asked of the room; a hint that is held back leaves no entry.
    std::vector<std::string> Spoken;

    BOOST_DESCRIBE_CLASS(SandboxRoom, (Component), (), (), ())
};

/// Belongs on the shelf.
class SandboxToy : public RoomObject {
public:
    void Start() override;
    void OnDrag(const PointerEvent& event) override;
    // Only counts, whichever object is passed.
    void Fail(Ref<ObjectBase>) override { ++Failures; }

    int Failures = 0;

    BOOST_DESCRIBE_CLASS(SandboxToy, (RoomObject), (), (), ())
};

/// Finishes its stage in the basin.
class SandboxTool : public PanelObject, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;

    BOOST_DESCRIBE_CLASS(SandboxTool, (PanelObject), (), (), ())
};

/// Plays the scene "Sandbox".
class SandboxTest : public support::EngineTest {
protected:
    SandboxTest();
    // Tests that need a new scene for each round of a loop call Enter again themselves.
    void SetUp() override { Enter(); }

    void Enter();
    /// Waits until it has slid in.
    Ref<ScrollablePannel> OpenPanel(PanelType type = PanelType::CleaningPanel);
    /// Long enough for one flight and the pause after it.
    void Land() { Pass(GlobalSettings::Current().ToyFlySpeed + ObjectBase::BlockDisableDelay + 0.1f); }

    static SandboxRoom& Room() { return ComponentAt<SandboxRoom>("Managers"); }
    static SandboxToy& Drum() { return ComponentAt<SandboxToy>("Play/Drum"); }
    // In screen pixels, for touches; compare places in the scene through NodeAt(path).Position()
    // instead.
    static Vec2 At(const std::string& path) { return ScreenPoint(NodeAt(path)); }
    /// Layout units as screen pixels.
    static Vec2 Units(float x, float y);
};

MATCHER_P(IsNear, point, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ") against (" << point.x << ", " << point.y << ")";
    // The distance has to stay below 0.02, which allows for rounding at the end of a flight.
    return glm::distance(arg, point) < 0.02f;
}

}  // namespace game
