/*
 * Plays each game in `Games` with a clumsy child while the window keeps changing size, and expects
 * a clean report with nothing displaced. The meddler wraps the session's frames: it lets a frame
 * run, then by chance jumps to an absurd size and on to a playable one, comparing positions around
 * each jump. What it finds gathers in its public fields, which the test reads once the play is
 * over. One seed feeds the session, the player and the dice.
 */
#include <set>

#include "engine/system/screen.h"
#include "game/core/panel/panel_object.h"
#include "game/core/panel/scrollable_pannel.h"
#include "playthroughs/family.h"
#include "playthroughs/playthrough.h"

namespace playtest {
namespace {

using namespace game;

constexpr glm::ivec2 Playable[] = {{1024, 768}, {2520, 1080}, {720, 1280}, {16000, 9000}, {5120, 1080}, {480, 270}};
constexpr glm::ivec2 Absurd[] = {{1, 1}, {1, 2000}, {2000, 1}, {3, 2}, {30000, 30000}};

/// Somebody who keeps changing the window's size while the child plays, and notes what that puts out of place.
class Meddler {
public:
    Meddler(Session& session, std::uint64_t seed) : m_Dice(seed) {
        // The lambda keeps a bare `this`, so no frame may be played through the session once the
        // meddler is gone.
        session.AroundFrame = [this](const auto& frame) { Around(frame); };
    }

    int ResizesUnderAFinger = 0;
    std::set<std::string> Misplaced;

private:
    void Around(const std::function<void()>& frame) {
        frame();
        const bool isTouched = Input::TouchCount() > 0;
        const bool isPressed = isTouched && Input::Touches().front().Began;
        // The upper bound is left out, as `Pick` needs for its index. So a resize follows about
        // one in 3 frames in which the first touch began, and one in 30 of the others.
        if (m_Dice.Range(0, isPressed ? 3 : 30) > 0) {
            return;
        }
        ResizesUnderAFinger += isTouched;
        if (m_Dice.Range(0, 3) == 0) {
            Resize(Pick(Absurd), frame);
            for (int frames = m_Dice.Range(1, 10); frames > 0; --frames) {
                const float x = m_Dice.Range(0.f, 1.f);
                // A fraction of the current size keeps the point within the window, even one of 1
                // by 1.
                Input::QueueTouch(TouchAction::Move, Screen::Size() * Vec2(x, m_Dice.Range(0.f, 1.f)));
                frame();
            }
        }
        // A playable size comes last, so an absurd one never outlives this call and the check
        // below sees a sensible layout.
        Resize(Pick(Playable), frame);
        CheckWhatRests();
    }

    glm::ivec2 Pick(std::span<const glm::ivec2> sizes) {
        return sizes[m_Dice.Range(0, static_cast<int>(sizes.size()))];
    }

    static bool IsInPanel(const RoomObject& thing) {
        const auto panel = thing.GetNode().GetComponentInParent<ScrollablePannel>();
        // What hangs directly on `Front` counts as out of the panel, though the panel is among its
        // parents.
        return panel && thing.GetNode().Parent() != panel->Front;
    }

    /// The panel holds to the window's edge, but what stands on the stage must stay where it is.
    void Resize(glm::ivec2 size, const std::function<void()>& frame) {
        std::vector<std::tuple<Ref<RoomObject>, Ref<Node>, Vec2>> standing;
        for (const auto& thing : FindObjectsOfType<RoomObject>()) {
            if (IsAtRest(*thing) && !IsInPanel(*thing)) {
                standing.emplace_back(thing, thing->GetNode().Parent(), thing->GetNode().Position());
            }
        }
        Screen::SetResolution(size.x, size.y);
        frame();
        frame();  // The layout follows at the end of the first.
        for (const auto& [thing, parent, place] : standing) {
            // The game goes on during those two frames, so a thing may be gone, picked up or under
            // another parent by now. Only one left alone can be blamed on the window.
            const bool wasLeftAlone = thing && IsAtRest(*thing) && thing->GetNode().Parent() == parent;
            if (wasLeftAlone && glm::distance(thing->GetNode().Position(), place) > 1) {
                Misplaced.insert(thing->GetName() + " moved with the window");
            }
        }
    }

    void CheckWhatRests() {
        for (const auto& thing : FindObjectsOfType<RoomObject>()) {
            const Node& node = thing->GetNode();
            const Vec2 fromMiddle = glm::abs(node.Position()) * LayoutUnitsPerWorldUnit;
            // In the panel a thing must be within 1 unit of its anchor; elsewhere it must be less
            // than half the stage from the middle, both ways.
            const bool isInPlace = IsInPanel(*thing) ? glm::length(node.AnchoredPosition()) < 1
                                                     : all(lessThan(fromMiddle, StageSize / 2.f));
            if (IsAtRest(*thing) && thing->Status == ObjectStatus::Active && !isInPlace) {
                Misplaced.insert(thing->GetName() + " lies astray");
            }
        }
    }

    Generator m_Dice;
};

class ResizedWindow : public testing::TestWithParam<std::string> {};

TEST_P(ResizedWindow, LeavesEverythingInItsPlaceAndTheGameToBeFinished) {
    const std::uint64_t seed = 5 + GTEST_FLAG_GET(random_seed);  // Give that flag to try others.
    SessionOptions options;
    options.Seed = seed;
    Session session(options);
    MakePlayer(GetParam())->Prepare(seed);
    session.SwitchTo(GetParam());
    Meddler meddler(session, seed);

    const Report report = Play(session, GetParam(), seed, {ChildKind::clumsy});

    EXPECT_TRUE(report.IsClean()) << report.ToJson();
    EXPECT_THAT(meddler.Misplaced, testing::IsEmpty());
    // Without a resize during a touch the run would have proved little.
    EXPECT_GT(meddler.ResizesUnderAFinger, 0);
}

INSTANTIATE_TEST_SUITE_P(, ResizedWindow, testing::ValuesIn(Games), [](const auto& game) { return game.param; });

}  // namespace
}  // namespace playtest
