/*
 * Plays the yard, choosing each move by what a finger can reach. Loose leaves come before those
 * for the album, then the sweeping tools, and then the shovels. Clumsiness enters through
 * Blunders, which leads to needless leaves, wrong places and two-finger drags. Sweep is the one
 * long move: it keeps the tool in hand over many strokes, while the others make a single gesture.
 */
#include "engine/scene/scene_manager.h"
#include "game/core/objects/place.h"
#include "game/scenes/yard/book.h"
#include "game/scenes/yard/book_controller.h"
#include "game/scenes/yard/sweep_leaves_controller.h"
#include "game/scenes/yard/yard_controller.h"
#include "game/scenes/yard/yard_tools.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

/// Layout units from which a stroke sets out, far enough to be clear of what it hits.
constexpr float Backswing = 260;

/// The active ones that a finger could land on.
template <class T>
std::vector<Ref<T>> WithinReach() {
    auto found = FindObjectsOfType<T>();
    std::erase_if(found, [](const auto& object) {
        return object->Status != ObjectStatus::Active || !Child::CanReach(object->GetNode());
    });
    return found;
}

void PickLeaf(Child& child, std::vector<Ref<Leaf>> leaves) {
    const auto book = YardController::Get<BookController>();
    // Unless the child blunders, leaves that the book already has complete are left out; a blunder
    // keeps them among the choices.
    if (!child.Blunders(0.4f)) {
        std::erase_if(leaves, [&](const auto& leaf) { return book->IsLeafCompleted(leaf->Id); });
    }
    if (!leaves.empty()) {
        child.At("pick the leaves");
        child.Tap(child.Pick(leaves)->GetNode());
    }
}

void MountLeaf(Child& child, const std::vector<Ref<BookLeaf>>& leaves) {
    child.At("fill the album");
    const auto placeOf = [](Ref<Node> leaf) { return Ref(leaf->GetComponent<BookLeaf>()->ObjectPlace->GetNode()); };
    const auto nodes = NodesOf(leaves);
    // If the two-finger drag reports failure, the child goes on to drag a single leaf as usual.
    if (child.Blunders(0.3f) && child.DragTwo(nodes, placeOf)) {
        return;
    }
    const auto leaf = child.Pick(nodes);
    // A blunder picks the place of any of the leaves, which can by chance be the right one.
    child.Drag(leaf, placeOf(child.Blunders(0.2f) ? child.Pick(nodes) : leaf));
}

// With a shovel chosen the pile is the target, whatever the tool. Before that it is the first
// object of the tool's own kind, and an empty result tells Sweep to stop.
Ref<Leaf> NextToSweep(const YardSweep& tool) {
    const auto sweeping = YardController::Get<SweepLeavesController>();
    if (sweeping->Shovel) {
        return sweeping->Pile;
    }
    for (const auto& leaf : YardController::Instance()->YardObjects) {
        if (leaf->LeaveType == tool.LeaveType) {
            return leaf;
        }
    }
    return {};
}

void Sweep(Child& child, Ref<YardSweep> tool) {
    const bool isKept = !tool->Pannel;
    const bool isRake = tool->LeaveType == Leaf::LeaveTypes::Common;
    child.At(isKept ? "push the pile" : isRake ? "rake the junk" : "sweep the leaves");
    if (const auto next = NextToSweep(*tool); next && child.Blunders(0.3f) && child.DragTwoFromPanel(next->GetNode())) {
        return;
    }
    const auto isOver = [&] { return !tool || tool->Status != ObjectStatus::Dragged; };
    // The result of Grab needs no check, since a tool that isn't dragged ends the loop at once.
    // The target is looked up anew for each stroke, as the last one may have cleared it.
    for (child.Grab(tool->GetNode()); !isOver() && NextToSweep(*tool);) {
        const Ref<Node> target = NextToSweep(*tool)->GetNode();
        // A tool without a panel starts left of the target and pushes right; the others start on
        // the right and pull left. With the target at x 800 and a backswing of 260 pixels, that is
        // from 540 or from 1060.
        child.CarryTo(ScreenPoint(*target) + Vec2(Pixels(isKept ? -Backswing : Backswing), 0), isOver);
        child.CarryTo(target, isOver);
        child.Wait(0.05f);
    }
}

class YardPlayer : public Player {
public:
    void Move(Child& child) override {
        const auto sweeping = YardController::Get<SweepLeavesController>();
        if (const auto leaves = WithinReach<Leaf>(); !leaves.empty()) {
            PickLeaf(child, leaves);
        } else if (const auto found = WithinReach<BookLeaf>(); !found.empty()) {
            MountLeaf(child, found);
        } else if (const auto tools = WithinReach<YardSweep>(); !tools.empty()) {
            Sweep(child, child.Pick(tools));
        } else if (const auto shovels = WithinReach<Shovel>(); !shovels.empty() && !sweeping->Shovel) {
            // A tap chooses the shovel; once the controller has one, the branch below drags that
            // shovel to the bucket instead.
            child.At("choose a shovel");
            child.Tap(child.Pick(shovels)->GetNode());
        } else if (!shovels.empty()) {
            child.At("empty the shovel");
            child.Drag(sweeping->Shovel->GetNode(), sweeping->YardBucket->GetNode());
        }
    }

    float UsualSeconds() const override { return 27; }
};

}  // namespace

std::unique_ptr<Player> MakeYardPlayer() {
    return std::make_unique<YardPlayer>();
}

}  // namespace playtest
