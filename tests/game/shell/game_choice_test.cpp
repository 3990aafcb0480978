/*
 * Runs the game choice screen through simulated touches and compares where its tiles end up with
 * where they should. The tests enter "ChooseGame", move the row by a pull, a fling, a tap or a
 * direct ScrollTo, let time pass so that it can come to rest, and then measure node positions or
 * the current scene. The last two tests build small menus from text instead, to cover the tile
 * components that start a scene and the error for an empty list of games.
 */
#include "game/shell/game_choice.h"

#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/settings.h"
#include "game/shell/carousel.h"
#include "shell_test.h"

namespace game {
namespace {

using namespace testing;

class GameChoice : public ShellTest {
protected:
    // Offsets are signed: negative means left of the middle of the screen, positive means right of
    // it.
    static Vec2 Middle() { return Vec2(Screen::Size()) / 2.f; }
    static float OffCentre(const std::string& tile) { return ScreenPoint(NodeAt("Row/" + tile)).x - Middle().x; }
    // Loundry and Yard are neighbours in the row, so their distance is one tile. The middle
    // cancels out in the subtraction, which keeps the result right wherever the row stands.
    static float TilePitch() { return OffCentre("Yard") - OffCentre("Loundry"); }

    /// Drags the row by that many tiles and stops before letting go, then waits for it to snap.
    void PullRow(float tiles) {
        // The drag goes left, which brings later tiles in. The pause before Release keeps the
        // slide's speed from turning into a fling.
        Press(Middle());
        Slide(Middle() - Vec2(tiles * TilePitch(), 0));
        Pass(0.2f);
        Release();
        Pass(2.5f);
    }
};

TEST_F(GameChoice, EveryTileCanBeDraggedIntoViewAndStartsItsGame) {
    int index = 0;
    for (const std::string scene : GameScenes) {
        SCOPED_TRACE(scene);
        Enter("ChooseGame");
        // The row opens with the second tile centred, so the first two tiles need no pull and the
        // third needs one. For the eighth, index++ yields 7 and six pulls follow; the row already
        // stops at the seventh, which leaves the eighth one pitch to the right. The body sees
        // index counted from 1, because the increment has happened by then.
        for (int pulls = index++ - 1; pulls > 0; --pulls) {
            // Eight tenths of a tile is enough to snap on to the next stop, while the 0.3 used in
            // the next test falls back.
            PullRow(0.8f);
        }
        // The outermost tiles stop beside the centre.
        EXPECT_NEAR(OffCentre(scene), index == 1 ? -TilePitch() : index == 8 ? TilePitch() : 0, 1);
        Push(scene + "/Card/Play/PlayButton");
        EXPECT_EQ(CurrentScene(), scene);
    }
}

TEST_F(GameChoice, AShortPullSnapsBackAndAFlingComesToRestOnATile) {
    Enter("ChooseGame");
    PullRow(0.3f);
    EXPECT_NEAR(OffCentre("Loundry"), 0, 1);

    // This drag is quick and has no pause at its end, so the row keeps moving after the release.
    // It starts on a play button to show that a drag does not count as a press.
    Drag(TouchPoint(NodeAt("Yard/Card/Play/PlayButton")), Middle() - Vec2(100, 0), 0.15f);
    Pass(4);
    ASSERT_EQ(CurrentScene(), "ChooseGame") << "a drag from a play button starts no game";
    const auto nearest = ComponentAt<HorizontalScroll>("Carousel").CheckCloser();
    EXPECT_GT(nearest->Id, 2);
    EXPECT_NEAR(OffCentre(nearest->GetName()), 0, 1);
}

TEST_F(GameChoice, ATappedTileGlidesToTheCentreAndGrowsButOnlyOnceASecond) {
    Enter("ChooseGame");
    Tap(NodeAt("Yard/Card/Picture"));
    Pass(0.5f);
    // This second tap comes half a second after the first and must be ignored, so Yard still ends
    // in the centre. The Push further down comes a full second later and does count.
    Tap(NodeAt("Loundry/Card/Picture"));
    Pass(1);
    EXPECT_NEAR(OffCentre("Yard"), 0, 1);
    EXPECT_NEAR(NodeAt("Row/Yard").LocalScale().x, GlobalSettings::Current().ScrollZoomBig, 0.001);
    EXPECT_NEAR(NodeAt("Row/Loundry").LocalScale().x, GlobalSettings::Current().ScrollZoomLitle, 0.001);

    Push("Loundry/Card/Picture");
    EXPECT_NEAR(OffCentre("Loundry"), 0, 1);
}

TEST_F(GameChoice, WithoutBordersEveryTileHasAStopOfItsOwn) {
    Enter("ChooseGame");
    auto& carousel = ComponentAt<HorizontalScroll>("Carousel");
    carousel.FocusOnBorder = false;
    // Three tiles are enough to show the spacing: stop i lies at -520 * i, so the stops are 0,
    // -520 and -1040. ResetItems must run after both changes, since it is what works the stops out
    // again.
    carousel.ScrollObjects.resize(3);
    carousel.ResetItems();
    EXPECT_THAT(carousel.GridXPosition, ElementsAre(0, -520, -1040));
}

TEST_F(GameChoice, OnEveryShapeOfScreenTheFirstStopIsCentredAndNoCardTouchesAnEdge) {
    // The gap after the last tile at the far end, in cards: on a wide screen the fixed stops leave a wider one.
    const std::pair<glm::ivec2, float> screens[] = {{{1024, 768}, 1}, {{1280, 720}, 1}, {{2520, 1080}, 2}};
    for (const auto& [size, farGap] : screens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The size is set before Enter, so the scene is laid out for this shape from its start.
        Settings.Platform.Device.ScreenSize = size;
        Enter("ChooseGame");
        auto& carousel = ComponentAt<HorizontalScroll>("Carousel");
        const float unit = ComponentAt<Canvas>("Canvas").ScaleFactor();
        const float width = static_cast<float>(size.x);
        // The rectangle is measured anew at each call, so the same check serves after every
        // scroll.
        const auto card = [](const std::string& tile) { return Canvases::ScreenRect(NodeAt(tile + "/Card/Picture")); };
        const auto expectClearOfTheEdges = [&] {
            for (const std::string tile : GameScenes) {
                for (const float edge : {card(tile).Min.x, card(tile).Max.x}) {
                    // Both sides of a card must keep 20 canvas units from both screen edges,
                    // whether they lie inside or outside. With a scale of 1 and a width of 1024, a
                    // card ending at 1010 fails, and so does one ending at 1030.
                    EXPECT_GT(std::min(std::abs(edge), std::abs(edge - width)), 20 * unit) << tile;
                }
            }
        };
        const Rect first = card("Room");
        EXPECT_GT(first.Min.x, 0);
        EXPECT_LT(first.Min.x, first.Width()) << "a tile would fit before the first one";
        float wholeEnd = 0;
        for (const std::string tile : GameScenes) {
            // Keeps the rightmost end among the cards that do not run past the right edge. The
            // space after it must match the space before the first card.
            wholeEnd = card(tile).Max.x < width ? std::max(wholeEnd, card(tile).Max.x) : wholeEnd;
        }
        EXPECT_NEAR(width - wholeEnd, first.Min.x, unit) << "the whole cards are not centred";
        expectClearOfTheEdges();

        carousel.ScrollTo(&ComponentAt<ScrollObject>("Row/WashClothMinigame"));
        Pass(1);
        EXPECT_NEAR(ScreenPoint(NodeAt("Row/WashClothMinigame")).x, ScreenPoint(NodeAt("Carousel")).x, 1);
        expectClearOfTheEdges();

        carousel.ScrollTo(&ComponentAt<ScrollObject>("Row/MatchItemsMinigame"));
        Pass(1);
        const Rect last = card("MatchItemsMinigame");
        EXPECT_LT(last.Max.x, width);
        EXPECT_LT(width - last.Max.x, farGap * last.Width());
        expectClearOfTheEdges();
    }
}

TEST_F(GameChoice, TheHintShowsAPlayButtonInViewWhereverTheRowStands) {
    const auto followHint = [&] {
        ASSERT_TRUE(PassUntil([] { return static_cast<bool>(FindObjectOfType<TipThumb>()); }));
        Tap(ScreenPoint(FindObjectOfType<TipThumb>()->GetNode()));
        Settle();
    };
    Enter("ChooseGame");
    followHint();
    EXPECT_EQ(CurrentScene(), "Room");

    Enter("ChooseGame");
    // Three whole tiles take the row away from its opening stop, where Room was the answer. The
    // hint may then pick from several tiles, hence the three accepted scenes.
    for (int pulls = 0; pulls < 3; ++pulls) {
        PullRow(1);
    }
    followHint();
    EXPECT_THAT(CurrentScene(), AnyOf("CleanDirtItemsMinigame", "ChooseItemMinigame", "WashClothMinigame"));
}

TEST_F(GameChoice, OtherKindsOfTileStartTheirSceneFromEachOfTheirButtons) {
    const std::pair<const char*, const char*> tiles[] = {
        {"GameStart: {SceneToLoad: Yard, PlayButtons: ./One, AdsButtons: ./Two}", "Two"},
        {"StartMinigameButton: {SceneToLoad: Yard, ShowAdsPlayButtons: [./One, ./Two]}", "One"},
        {"StartMinigameButton: {SceneToLoad: Yard, ShowAdsPlayButtons: [./One, ./Two]}", "Two"},
    };
    for (const auto& [component, button] : tiles) {
        // The menu is built again for each row, because a push leaves it for Yard. The second
        // button sits 300 units aside so that the two do not cover each other.
        EnterMenuWith(std::string("{name: Tile, with: {icon: play}, components: [") + component +
                      "], children: [{name: One, extends: shell/parts/button}, "
                      "{name: Two, extends: shell/parts/button, rect: {position: [300, 0]}}]}");
        Push(button);
        EXPECT_EQ(CurrentScene(), "Yard") << component;
    }
}

TEST_F(GameChoice, ReportsAnEmptyListOfGames) {
    EnterMenuWith("{name: Flow, components: [ChooseGameController: {}]}");
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find game in Games list."));
}

}  // namespace
}  // namespace game
