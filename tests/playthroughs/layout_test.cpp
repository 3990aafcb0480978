#include <fmt/core.h>

#include <map>
#include <optional>
#include <set>

#include "engine/input/pointer.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/roles.h"
#include "game/scenes/room/dirty_toy.h"
#include "game/scenes/yard/leaf.h"
#include "game/scenes/yard/yard_controller.h"
#include "playthroughs/playthrough.h"
#include "support/screens.h"

namespace playtest {
namespace {

using namespace game;

bool Encloses(const Rect& outer, const Rect& inner) {
    return all(lessThanEqual(outer.Min, inner.Min)) && all(lessThanEqual(inner.Max, outer.Max));
}

/// Watches the things that lie about to be tidied, at every frame of a playthrough, and notes each that reaches past
/// the screen's edge or, while a panel of tools is out, lies under it. A toy cleaned in a close-up flies home while
/// the panel is still out, so where it lands must be clear of where the panel stood.
class Inspector {
public:
    explicit Inspector(Session& session) {
        session.AroundFrame = [this](const auto& frame) {
            frame();
            Look();
        };
    }

    std::set<std::string> Faults;

private:
    /// The cleaned toys on their way home, and the panel's board as it last stood still.
    std::map<std::string, Ref<DirtyToy>> Homing;
    std::optional<Rect> ShownBoard;

    /// In the room, only what can be touched while the panel is out; the yard's tools work on all that lies there.
    static std::vector<std::pair<Ref<ObjectBase>, bool>> Things() {
        std::vector<std::pair<Ref<ObjectBase>, bool>> things;
        if (const auto* room = FindRole<IRoom>()) {
            for (const auto& object : room->RemainingObjects()) {
                if (!object) {
                    continue;
                }
                things.emplace_back(object, Pointers::ReachPoint(object->GetNode()).has_value());
            }
        } else if (const auto yard = YardController::Instance()) {
            for (const auto& leaf : yard->YardObjects) {
                things.emplace_back(leaf, true);
            }
        }
        return things;
    }

    /// Notes `what` if its box reaches past the screen's edge, or lies under the panel's board where one is given.
    void Note(const std::string& what, const Rect& box, const std::optional<Rect>& board) {
        if (!Encloses({{0, 0}, Screen::Size()}, box)) {
            Faults.insert(what + " reaches past the edge");
        }
        if (board && !box.Intersection(*board).IsEmpty()) {
            Faults.insert(what + " lies under the panel");
        }
    }

    void Look() {
        const auto panel = PanelController::GetPanel();
        const auto board = panel ? panel->GetNode().Find("Board") : nullptr;
        if (board && !Tween::IsTweening(panel->GetNode())) {
            ShownBoard = Canvases::ScreenRect(*board);
        }
        for (const auto& [thing, isInReach] : Things()) {
            if (!thing->GetNode().IsActiveInHierarchy() || !IsAtRest(*thing)) {
                continue;
            }
            Note(thing->GetName(), Canvases::ScreenRect(thing->GetNode()),
                 board && isInReach ? std::optional(Canvases::ScreenRect(*board)) : std::nullopt);
            if (const auto toy = thing.As<DirtyToy>(); toy && toy->Status == ObjectStatus::Dragged) {
                Homing.emplace(thing->GetName(), toy);
            }
        }
        LookAtHomes();
    }

    void LookAtHomes() {
        for (auto it = Homing.begin(); it != Homing.end();) {
            const auto& toy = it->second;
            if (toy && (toy->Status != ObjectStatus::Completed || !IsAtRest(*toy))) {
                ++it;
                continue;
            }
            if (toy && toy->GetNode().IsActiveInHierarchy()) {
                Note(it->first + "'s home", Canvases::ScreenRect(toy->GetNode()), ShownBoard);
            }
            it = Homing.erase(it);
        }
    }
};

class EveryScreenShape : public testing::TestWithParam<Case> {};

TEST_P(EveryScreenShape, ShowsWhatIsToBeTidiedWholeAndClearOfThePanel) {
    PlayOnEveryShape<Inspector>(GetParam(), [](const Inspector& inspector, glm::ivec2 size) {
        EXPECT_THAT(inspector.Faults, testing::IsEmpty()) << fmt::format("at {}x{}", size.x, size.y);
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenShape,
                         // Rooms 0, 3, 5 and 10 clean a toy for the shelf, and 4 and 8 one for the chest.
                         testing::Values(Case{"Room", 0}, Case{"Room", 1}, Case{"Room", 2}, Case{"Room", 3},
                                         Case{"Room", 4}, Case{"Room", 5}, Case{"Room", 8}, Case{"Room", 10},
                                         Case{"Yard", 1}, Case{"Yard", 2}),
                         [](const auto& game) { return fmt::format("{}{}", game.param.Scene, game.param.Seed); });

}  // namespace
}  // namespace playtest
