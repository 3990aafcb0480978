#include <gmock/gmock.h>

#include <algorithm>

#include <functional>
#include "allocations/allocations.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/game_context.h"
#include "playtest/session.h"
#include "support/screens.h"

namespace game {
namespace {

using namespace testing;

/// Where wrists rest: no candy lies nearer than this to the bottom of the screen.
constexpr float WristUnits = 200;

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

playtest::SessionOptions InScene(std::string scene) {
    playtest::SessionOptions options;
    options.Scene = std::move(scene);
    return options;
}

/// Touches the candy where a finger reaches it, and lets go.
void Tap(playtest::Session& session, const Candy& candy) {
    const auto finger = Pointers::ReachPoint(candy.GetNode());
    ASSERT_TRUE(finger) << "under something else";
    session.Touch(TouchAction::Down, *finger);
    session.Touch(TouchAction::Up, *finger);
}

/// The item panel's board, in screen pixels, as it stands when it is out.
Rect PanelBoard(float scale) {
    const auto board = Resources::Load<Template>("common/panel")->Root().FindDescendant("Board");
    const Vec2 size = board->SizeDelta() * scale;
    const Vec2 spawn = Canvases::ScreenRect(*Node::FindWithTag("panel_spawn")).Center();
    const float left = spawn.x + board->AnchoredPosition().x * scale;
    return Rect{Vec2(left, spawn.y - size.y * 0.5f), Vec2(left + size.x, spawn.y + size.y * 0.5f)};
}

/// The pause button, the candy bar and the progress bar where it slides in, in screen pixels.
std::vector<std::pair<std::string, Rect>> HudControls() {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* name : {"PauseButton", "CandyBar"}) {
        controls.emplace_back(name, Canvases::ScreenRect(*Node::FindWithName(name)));
    }
    const Rect bar = Canvases::ScreenRect(*Node::FindWithName("ProgressBar"));
    const Vec2 shown = Canvases::ScreenRect(*Node::FindWithName("ProgressSlot")).Center();
    controls.emplace_back("ProgressBar", Rect{shown - bar.Size() * 0.5f, shown + bar.Size() * 0.5f});
    return controls;
}

/// The game's scene, to be looked at on every shape of screen.
class CandyPlaces : public TestWithParam<std::string> {
protected:
    /// Calls `look` with the scene's layout scale on each shape in turn.
    void OnEveryShape(const std::function<void(float scale)>& look) {
        for (const auto& shape : support::ScreenShapes) {
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
            Screen::SetResolution(shape.x, shape.y);
            Session.Step(2);
            look(Collector.SpawnRect->GetComponentInParent<Canvas>()->ScaleFactor());
        }
    }

    playtest::Session Session{InScene(GetParam())};
    CandyCollector& Collector = CandyCollector::Instance();
};

// A candy may lie anywhere in its zone, so the whole zone, grown by half a candy, must keep clear.
TEST_P(CandyPlaces, LeaveTheWholeZoneOnTheScreenAndClearOfThePanelTheHudAndTheBottomEdgeOnEveryScreen) {
    OnEveryShape([&](float scale) {
        const Rect zone = Canvases::ScreenRect(*Collector.SpawnRect);
        const Vec2 half = Collector.Footprint() * scale * 0.5f;
        const Rect reach{zone.Min - half, zone.Max + half};

        EXPECT_GE(reach.Min.x, 0);
        EXPECT_LE(reach.Max.x, Screen::Size().x);
        EXPECT_LE(reach.Max.y, Screen::Size().y);
        EXPECT_GE(reach.Min.y / scale, WristUnits);
        EXPECT_FALSE(Overlap(reach, PanelBoard(scale))) << "under the panel";
        for (const auto& [name, control] : HudControls()) {
            EXPECT_FALSE(Overlap(reach, control)) << "under the " << name;
        }
    });
}

TEST_P(CandyPlaces, KeepCandiesApartTouchableAndClearOfThePanelAndTheBottomEdgeOnEveryScreen) {
    OnEveryShape([&](float scale) {
        const Rect panel = PanelBoard(scale);

        // As many as one success gives at most.
        Collector.SpawnCandies(2, 1);
        Session.Wait(0.5f);
        std::vector<Rect> lying;
        for (const auto& candy : Collector.SpawnRect->GetComponentsInChildren<Candy>()) {
            const Rect rect = Canvases::ScreenRect(candy->GetNode());
            EXPECT_GE(rect.Width() / scale + 0.5f, support::FingerUnits);
            EXPECT_GE(rect.Height() / scale + 0.5f, support::FingerUnits);
            EXPECT_GE(rect.Min.y / scale, WristUnits);
            EXPECT_FALSE(Overlap(rect, panel)) << "under the panel";
            EXPECT_TRUE(Pointers::ReachPoint(candy->GetNode())) << "under something else";
            const Rect picture = Canvases::ScreenRect(*candy->GetNode().FindDescendant("Sweet"));
            for (const Rect& other : lying) {
                EXPECT_FALSE(Overlap(picture, other)) << "on another candy";
            }
            lying.push_back(picture);
        }
        EXPECT_THAT(lying, SizeIs(2));

        GameContext::Instance().CollectCandyEvent();
        Session.Wait(2);
        EXPECT_THAT(Collector.SpawnRect->GetComponentsInChildren<Candy>(), IsEmpty());
    });
    EXPECT_THAT(Session.TakeErrors(), IsEmpty());
}

// A zone with room for one: the others wait unseen until it has gone, and none is lost, not even those still waiting
// when the game ends.
TEST(CandyCollector, LetsCandiesWaitForRoomAndCountsEveryOne) {
    playtest::Session session(InScene("ChooseItemMinigame"));
    auto& collector = CandyCollector::Instance();
    collector.SpawnRect->SetSizeDelta({0, 0});
    const auto lying = [&] { return collector.SpawnRect->GetComponentsInChildren<Candy>().size(); };
    const int before = CandiesController::Candies();

    collector.SpawnCandies(3, 1);
    session.Wait(1);
    EXPECT_EQ(lying(), 1u);
    EXPECT_EQ(collector.Waiting(), 2);

    Tap(session, *collector.SpawnRect->GetComponentInChildren<Candy>());
    session.Wait(0.1f);
    EXPECT_EQ(lying(), 0u) << "not while the first has only just set off";
    session.Wait(1);
    EXPECT_EQ(lying(), 1u) << "the next, once it has gone";
    EXPECT_EQ(collector.Waiting(), 1);

    GameContext::Instance().CollectCandyEvent();
    session.Wait(2);
    EXPECT_EQ(lying(), 0u);
    EXPECT_EQ(collector.Waiting(), 0);
    EXPECT_EQ(CandiesController::Candies(), before + 3);
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
}

// Lying, a candy is drawn below a close-up; on its way to the bar it is drawn above everything, so it must not show
// while it passes where the close-up is.
TEST(CandyCollector, HidesACandyInFlightWhereACloseUpLies) {
    playtest::Session session(InScene("Room"));
    auto& collector = CandyCollector::Instance();
    collector.SpawnCandies(1, 1);
    const auto candy = collector.SpawnRect->GetComponentInChildren<Candy>();
    ASSERT_TRUE(candy);
    session.Step();

    const Ref<Node> closeUp = Node::Create("CloseUp", collector.Covers.front());
    closeUp->SetSizeDelta({500, 500});
    closeUp->SetPosition(candy->GetNode().Position());
    closeUp->AddComponent<Image>();
    const Rect covered = closeUp->LocalToWorld().Bounds(closeUp->LocalRect());
    const auto sweet = candy->GetNode().FindDescendant("Sweet")->GetComponent<Image>();

    candy->CollectCandy();
    int hidden = 0;
    int shown = 0;
    while (candy && candy->GetNode().Parent()) {
        session.Step();
        if (!candy) {
            break;
        }
        const bool under = covered.Contains(candy->GetNode().Position());
        EXPECT_EQ(sweet->IsEnabled(), !under);
        (under ? hidden : shown) += 1;
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shown, 0) << "it comes out from under it to the bar";
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
}

// Just after a tap, a candy has hardly left its place on its way to the bar: a newcomer dropped there would lie on it.
TEST(CandyCollector, DropsNoCandyWhereOneHasJustSetOff) {
    playtest::Session session(InScene("Room"));
    auto& collector = CandyCollector::Instance();
    const Vec2 footprint = collector.Footprint();
    // A row two candies long: one at its left end leaves room only in the right half.
    collector.SpawnRect->SetSizeDelta({footprint.x * 2, 0});
    for (int round = 0; round < 10; ++round) {
        collector.SpawnCandies(1, 1);
        const auto leaving = collector.SpawnRect->GetComponentInChildren<Candy>();
        leaving->GetNode().SetAnchoredPosition({-footprint.x, 0});
        session.Wait(0.5f);
        Tap(session, *leaving);
        ASSERT_NE(leaving->GetNode().Parent(), collector.SpawnRect) << "it is on its way";

        collector.SpawnCandies(1, 1);
        const auto dropped = collector.SpawnRect->GetComponentInChildren<Candy>();
        const Vec2 flying = collector.SpawnRect->WorldToLocal(leaving->GetNode().Position());
        EXPECT_GE(std::abs(dropped->GetNode().AnchoredPosition().x - flying.x), collector.Spacing().x)
            << "round " << round;
        GameContext::Instance().CollectCandyEvent();
        session.Wait(2);
    }
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
}

/// The laundry's close-ups darken the room with shades that lie under the candies, so the candies darken with them.
class CandyShade : public Test {
protected:
    /// The tint of each picture of each candy, lying or flying.
    std::vector<Color> Tints() {
        std::vector<Color> tints;
        for (const auto& candy : FindObjectsOfType<Candy>()) {
            for (const auto& picture : candy->GetNode().GetComponentsInChildren<Graphic>()) {
                tints.push_back(picture->Tint());
            }
        }
        return tints;
    }

    /// Shows the shade at that alpha.
    void Shade(float alpha) {
        shade->GetNode().SetActive(true);
        shade->SetAlpha(alpha);
        session.Step();
    }

    playtest::Session session{InScene("Loundry")};
    CandyCollector& collector = CandyCollector::Instance();
    Ref<Image> shade = collector.Shades.front();
    const Color dimmed = Lerp(Color::White(), shade->GetColor().WithAlpha(1), 0.6f);
};

TEST_F(CandyShade, DimsTheCandiesThatLieUnderItAndThoseDroppedThereButNoneOnItsWayToTheBar) {
    collector.SpawnCandies(2, 1);
    session.Step();
    Shade(0.6f);
    EXPECT_THAT(Tints(), Each(Eq(dimmed))) << "those that lay there before";
    session.Step();
    collector.SpawnCandies(1, 1);
    session.Step();
    EXPECT_THAT(Tints(), AllOf(SizeIs(Gt(0)), Each(Eq(dimmed)))) << "and one dropped under it";

    const auto leaving = collector.SpawnRect->GetComponentInChildren<Candy>();
    leaving->CollectCandy();
    session.Step();
    for (const auto& picture : leaving->GetNode().GetComponentsInChildren<Graphic>()) {
        EXPECT_EQ(picture->Tint(), Color::White()) << "it leaves the shade";
    }

    Shade(0);
    EXPECT_THAT(Tints(), Each(Eq(Color::White())));
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
}

TEST_F(CandyShade, AllocatesNothingWhileItFades) {
    collector.SpawnCandies(2, 1);
    Shade(0);
    std::size_t allocations = 0;
    for (float alpha = 0.05f; alpha <= 0.6f; alpha += 0.05f) {
        shade->SetAlpha(alpha);
        const std::size_t before = AllocationCount();
        collector.LateUpdate();
        allocations += AllocationCount() - before;
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_THAT(Tints(), Each(Ne(Color::White()))) << "yet it dims them";
}

INSTANTIATE_TEST_SUITE_P(, CandyPlaces,
                         Values("Room", "Loundry", "Yard", "CleanDirtItemsMinigame", "ChooseItemMinigame",
                                "WashClothMinigame", "FindTraceMinigame", "MatchItemsMinigame"),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace game
