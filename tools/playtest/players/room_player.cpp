/*
 * Plays the room by looking at it afresh on every move. An open panel comes first, then a torn toy
 * in close-up, then things lying about, and last the floor. Tools from a panel go through
 * WithTool, which takes one and hands the actual use a condition that tells when the game has
 * taken it back. If a move finds nothing to do, it returns at once and the next one looks again.
 */
#include <algorithm>

#include "engine/system/preferences.h"
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/objects/place.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/scenes/room/cracks.h"
#include "game/scenes/room/floor.h"
#include "game/scenes/room/foam_spots.h"
#include "game/scenes/room/room_controller.h"
#include "game/scenes/room/shelves.h"
#include "game/scenes/room/torn_toy.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

/// One more than there are scenarios, so that the last is also seen to repeat.
constexpr int RoomCounts = 6;

// The empty reference is tested first, since the tool may be destroyed while it is in use; any
// status but Dragged also counts as let go.
bool IsLetGo(const Ref<PanelObject>& tool) {
    return !tool || tool->Status != ObjectStatus::Dragged;
}

/// Takes a tool from the panel, and uses it until the game takes it out of the hand or `use` gives up.
void WithTool(Child& child, const std::string& step,
              const std::function<void(Ref<PanelObject>, const Child::Condition&)>& use) {
    child.At(step);
    // If nothing could be taken the step just ends, and a later move tries again.
    if (const auto tool = child.GrabFromPanel()) {
        use(tool, [tool] { return IsLetGo(tool); });
    }
}

void CarryTool(Child& child, const std::string& step, Ref<Node> target) {
    WithTool(child, step, [&](auto tool, const auto& isDone) {
        // The carrying also ends when the tool is hidden while still marked as dragged. isDone
        // must come first: it is true for a tool that is gone, which keeps the second test from
        // reaching into it.
        child.CarryTo(target, [&] { return isDone() || !tool->GetNode().IsActiveSelf(); });
    });
}

// Needs a current dirty rectangle, as it is dereferenced unchecked. Panel tools and the mop share
// it, so both follow whatever the game says is dirty now.
Rect DirtyArea() {
    return Canvases::ScreenRect(*CleaningCamera::Instance().CurrentDirtyRect);
}

void RubDirt(Child& child, const std::string& step) {
    WithTool(child, step, [&](auto, const auto& isDone) { child.Rub(DirtyArea(), isDone); });
}

void RubStains(Child& child, const std::string& step) {
    WithTool(child, step, [&](auto, const auto& isDone) {
        for (const auto& stain : RoomController::Instance()->DirtSpotController->DirtSpots) {
            // One stain is done when none of its bubbles has an enabled collider, which also holds
            // for a stain without bubbles. Once the tool is let go, the condition holds for all
            // the stains that are left.
            const auto isStainDone = [&] {
                return isDone() ||
                       std::ranges::none_of(stain->Bubbles, [](auto b) { return b->Collider->IsEnabled(); });
            };
            const Rect area = Canvases::ScreenRect(*stain->DirtImageRect);
            // Widens the strokes sideways only: a stain from x 200 to 300 is rubbed from 180 to
            // 320, at its own height.
            const Vec2 overshoot(area.Width() * 0.2f, 0);
            child.Rub({area.Min - overshoot, area.Max + overshoot}, isStainDone, 6);
        }
    });
}

void FollowCrack(Child& child) {
    WithTool(child, "glue the crack", [&](auto tube, const auto& isDone) {
        // The nose, not the tube as a whole, is handed over as the part to bring to each spot.
        const Ref<Node> nose = tube->GetNode().template GetComponentInChildren<GlueNose>()->GetNode();
        for (const auto& spot : FindObjectsOfType<GlueSpot>()) {
            // The spots are listed once, before the first is glued, so one may be gone by its turn
            // and is tested before its node is taken.
            child.CarryTo(spot ? &spot->GetNode() : nullptr, isDone, nose);
        }
    });
}

void Sew(Child& child, const TornToyBase& closeUp) {
    if (!closeUp.StitchesList.empty()) {
        child.At("sew the patch");
        child.Tap(child.Pick(closeUp.StitchesList)->GetNode().Parent());
    }
}

// Tells the tool by the name of the panel. Every name not listed is taken for a choice of patches,
// so a new kind of panel needs its own branch here.
void UsePanel(Child& child, const ScrollablePannel& panel) {
    const std::string name = panel.GetName();
    const auto washing = RoomController::Instance()->WashFloorController;
    if (name == "CleaningPanel" || name == "IroningPanel" || name == "SweepPanel") {
        RubDirt(child, name == "CleaningPanel" ? "brush the toy" : name == "IroningPanel" ? "iron" : "sweep");
    } else if (name == "SprayPanel" || name == "SpongePanel") {
        RubStains(child, name == "SprayPanel" ? "spray the stains" : "wipe the foam");
    } else if (name == "GluePanel") {
        FollowCrack(child);
    } else if (name == "BucketPanel") {
        child.At("choose a bucket");
        const Ref<Node> bucket = child.Pick(panel.PanelObjects)->GetNode();
        child.Chance(0.5f) ? child.Tap(bucket) : child.Drag(bucket, washing->BucketPlace);
    } else if (name == "FloorBottlePanel" || name == "MopPanel") {
        // With a patch in place the child sews about seven times in ten and otherwise swaps the
        // patch; without one the dice aren't thrown and it chooses a patch.
        CarryTool(child, name == "MopPanel" ? "dip the mop" : "pour the soap", washing->Bucket->GetNode());
    } else if (TornToyGame::CurrentPatch() && child.Chance(0.7f)) {
        Sew(child, *TornToyGame::CurrentTornBase());
    } else {
        CarryTool(child, TornToyGame::CurrentPatch() ? "change the patch" : "choose a patch",
                  TornToyGame::CurrentTornBase()->TornRect);
    }
}

// The list is taken by value because things out of reach are erased from it, and the room's own
// list must stay whole.
void Tidy(Child& child, ObjectList things) {
    std::erase_if(things, [](const Ref<ObjectBase>& thing) {
        return !thing || thing.As<RoomObject>()->Status != ObjectStatus::Active || !Child::CanReach(thing->GetNode());
    });
    if (things.empty()) {
        return;
    }
    const auto thing = child.Pick(things);
    // The type is part of the step, so the first thing of each type counts as progress in Run.
    child.At("tidy: " + TypeName(typeid(*thing)));
    if (thing.As<Toy>()) {
        child.Drag(thing->GetNode(), thing->ObjectPlace->GetNode());
    } else {
        child.Tap(thing->GetNode());
    }
}

// Only a mop that is already wet and not in use is taken; the wetting is done from the mop's panel
// in UsePanel.
void MopFloor(Child& child) {
    for (const auto& mop : FindObjectsOfType<Mop>()) {
        if (mop->Wet && mop->Status == ObjectStatus::Active) {
            child.At("mop");
            if (child.Grab(mop->GetNode())) {
                child.Rub(DirtyArea(), [mop] { return IsLetGo(mop); });
            }
        }
    }
}

class RoomPlayer final : public Player {
public:
    // Spreads the seeds over the room counts 0 to 5, so seed 13 gives 1. It has to run before the
    // room is loaded to have a say in it.
    void Prepare(std::uint64_t seed) override {
        Preferences::SetInt(RoomController::ROOM_COUNT, static_cast<int>(seed % RoomCounts));
    }

    void Move(Child& child) override {
        const auto room = RoomController::Instance();
        if (const auto panel = PanelController::GetPanel()) {
            // A panel that is still sliding, or has no active item, is left alone. The move then
            // ends without falling through to the toys behind it.
            if (!Tween::IsTweening(panel->PanelRect) && HasActiveItem(*panel)) {
                UsePanel(child, *panel);
            }
        } else if (const auto closeUp = TornToyGame::CurrentTornBase()) {
            Sew(child, *closeUp);
        } else if (!room->RoomObjects.empty()) {
            Tidy(child, room->RoomObjects);
        } else {
            MopFloor(child);
        }
    }

    float UsualSeconds() const override { return 60; }

private:
    static bool HasActiveItem(const ScrollablePannel& panel) {
        return std::ranges::any_of(panel.PanelObjects, [](auto item) { return item->Status == ObjectStatus::Active; });
    }
};

}  // namespace

std::unique_ptr<Player> MakeRoomPlayer() {
    return std::make_unique<RoomPlayer>();
}

}  // namespace playtest
