/*
 * Checks how the shell moves between scenes and what the player sees meanwhile. The Shell tests
 * cover the single Navigation object, the release of unused assets, the back key, the back button
 * and the Loading bar. The LoadingPicture tests first request a switch and then call WatchSwitch,
 * which steps the game and records one Frame per step; their expectations are read from that
 * recording afterwards. The request has to come first, since the recording ends as soon as no load
 * is running and the fade is clear.
 */
#include "game/shell/navigation.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "game/core/game_context.h"
#include "game/shell/loading.h"
#include "shell_test.h"
#include "zrq/core/scenes/loadable.h"
#include "zrq/core/scenes/service_fade.h"

namespace game {
namespace {

using namespace testing;

using Shell = ShellTest;

TEST_F(Shell, IsLoadedOnceAndFreesWhatEachSceneLeavesBehind) {
    Launch();
    const Ref<Navigation> navigation = Navigation::Instance();
    // Only a weak pointer is kept, since a strong one would hold the template alive and hide its
    // release. It survives five plain frames, so it is the scene switch that frees it.
    const std::weak_ptr<Template> unused = Resources::Load<Template>("Popups/NoConnectionPopup");
    Step(5);
    EXPECT_FALSE(unused.expired());

    Push("PlayButton");
    EXPECT_TRUE(unused.expired());
    EXPECT_THAT(FindObjectsOfType<Navigation>(), ElementsAre(navigation));
    EXPECT_THAT(LogLines, Contains(Field(&LogMessage::Text, "shellloa")).Times(1));
}

TEST_F(Shell, PausesOnTheBackKeyOnlyInAGameThatAsksForIt) {
    Enter("Room");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 0u);
    // The same key in the same scene gives no popup before this flag is set and one popup after
    // it.
    GameContext::Instance().InGame = true;
    PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 1u);
}

TEST_F(Shell, RefusesToGoBackBeforeAnySwitch) {
    Enter("Shop");
    // Enter does not leave a scene to return to, so the button reports an error and the shop stays
    // open.
    Push("BackButton");
    EXPECT_EQ(CurrentScene(), "Shop");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Switch to Null scene is impossible!")));
}

/// What one frame of a switch shows: how much the fade covers, which loading picture lies on it, how far its bar has
/// run, and the progress that the load last reported, both from 0 to 1.
struct Frame {
    double time;
    float cover;
    // Empty when neither picture is active.
    std::string picture;
    float bar;
    float progress;
};

/// The load's progress, as it was last reported.
struct ProgressNote : Object {
    // Stays 0 in tests that do not call WatchProgress. Nothing resets it between switches, so it
    // holds the former load's last figure until a new report arrives.
    float Last = 0;
};

class LoadingPicture : public ShellTest {
protected:
    void WatchProgress() {
        SceneLoader::OnLoadProgressChange() += {&Progress, [this](float progress) { Progress.Last = progress; }};
    }

    /// Steps a switch frame by frame, from its request until the screen is clear again.
    std::vector<Frame> WatchSwitch() {
        // The overlay is looked up afresh at each use, because it may not exist yet when the
        // recording begins.
        const auto overlay = [] { return zrq::ServiceFade::agent(); };
        std::vector<Frame> frames;
        do {
            Step();
            const bool covers = overlay() && overlay()->GetNode().IsActiveInHierarchy();
            std::string picture;
            for (const char* screen : {"First", "Second"}) {
                // If both pictures were active, the second would win.
                picture = NodeAt(screen).IsActiveInHierarchy() ? screen : picture;
            }
            frames.push_back({Time::RealNow(), covers ? overlay()->GetComponent<CanvasGroup>()->Alpha : 0, picture,
                              NodeAt("Bar/Fill").Size().x / LoadingScreen::FullBar.x, Progress.Last});
        } while (frames.size() < 600 && (SceneLoader::IsLoadingLevel() || frames.back().cover > 0));
        return frames;
    }

    /// The frames that show a picture.
    static std::vector<Frame> Shown(const std::vector<Frame>& frames) {
        std::vector<Frame> shown;
        std::ranges::copy_if(frames, std::back_inserter(shown),
                             [](const Frame& frame) { return !frame.picture.empty(); });
        return shown;
    }

    /// From the first frame that shows a picture to the end of the last.
    static double TimeShown(const std::vector<Frame>& frames) {
        const auto shown = Shown(frames);
        // The last frame also stays on the screen for one frame, hence the added 1/60. Eighteen
        // shown frames lie 17/60 s apart from first to last, and with the addition they count as
        // 0.3 s.
        return shown.empty() ? 0 : shown.back().time - shown.front().time + 1.0 / 60;
    }

    ProgressNote Progress;
};

/// Work that a switch finishes before its scene, in half a second.
struct Work : zrq::LoadableObject {
    Work() : LoadableObject("work") {}
    // Runs from 0 to 1 in steps of 1/30, so 15 frames give 0.5. The cast comes before the
    // division, which would otherwise yield whole numbers only.
    float progress() const override { return static_cast<float>(Frames) / 30; }
    Routine GetInstruction() override {
        // The count is a member, so progress() can read it while the coroutine is suspended
        // between frames.
        for (; Frames < 30; ++Frames) {
            co_await NextFrame();
        }
    }

    int Frames = 0;
};

TEST_F(LoadingPicture, ShowsOnlyOnTheCoveredScreenAndLongEnoughToSee) {
    const auto barWidth = [] { return NodeAt("Bar/Fill").Size().x; };
    Settings.BootScene = "InitScene";
    // The boot scene starts its own switch, and that is the first one to be watched, so the test
    // must not let it run through beforehand.
    Boot();
    // Each begins a switch, and says whether one began.
    const auto tapping = [this](const char* button) -> std::function<bool()> {
        // The button pointer is captured by value, because this inner function is called after the
        // outer one has returned.
        return [this, button] {
            Tap(NodeAt(button));
            return SceneLoader::IsLoadingLevel();
        };
    };
    const std::pair<const char*, std::function<bool()>> switches[]{
        {"First", [this] { return PassUntil([] { return SceneLoader::IsLoadingLevel(); }); }},
        {"Second", tapping("ShopButton")},
        {"Second", tapping("BackButton")},
    };
    for (const auto& [picture, request] : switches) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(request()) << "no switch began";
        const auto frames = WatchSwitch();
        for (const Frame& frame : frames) {
            EXPECT_THAT(frame.picture, AnyOf(picture, "")) << frame.time;
            if (!frame.picture.empty()) {
                // Even a slightly transparent cover fails here, since the scene would show through
                // behind the picture.
                EXPECT_EQ(frame.cover, 1) << "a picture over the scene at " << frame.time;
            }
        }
        EXPECT_GE(TimeShown(frames), 0.3);
        EXPECT_LT(frames.back().time - frames.front().time, 1);
        EXPECT_EQ(frames.back().cover, 0);
        // The bar stays empty during the first picture and is full, 467 units wide, after the
        // second. The std::string makes this a comparison of text; two const char* would be
        // compared by address.
        EXPECT_EQ(barWidth(), picture == std::string("First") ? 0 : 467);
        Settle();
    }
    EXPECT_EQ(CurrentScene(), "Start");
}

TEST_F(LoadingPicture, HoldsEverySwitchForItsMinimumAndACallersLongerTimeToo) {
    Launch();
    const struct {
        const char* name;
        float callersTime;
        bool shownBefore;
        // The longer of the caller's time and 0.3 s, so 0.1 gives 0.3 and 1 gives 1.
        double held;
    } cases[]{
        {"a caller's shorter time", 0.1f, false, 0.3},
        {"a caller's longer time", 1, false, 1},
        {"a picture that shows already", 0, true, 0.3},
    };
    for (const auto& [name, callersTime, shownBefore, held] : cases) {
        SCOPED_TRACE(name);
        if (shownBefore) {
            // Puts the picture up before the switch is requested. The frame stepped here is not
            // recorded, so the 0.3 s must still be reached from the request onwards.
            zrq::ServiceFade::FadeScreen(1, 0);
            zrq::ServiceFade::ShowLoadingUI();
            Step();
        }
        // Switching to the current scene loads it again, which leaves the next case with the same
        // starting point.
        SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene())->AnimationDuration(callersTime);
        EXPECT_NEAR(TimeShown(WatchSwitch()), held, 0.05);
        Settle();
    }
}

TEST_F(LoadingPicture, RunsItsBarToTheEndWhileItShowsAndNeverBehindTheLoad) {
    Launch();
    WatchProgress();
    const auto work = std::make_shared<Work>();
    const struct {
        const char* name;
        std::function<void()> request;
        bool byTimeAlone;  ///< The load reports nothing until the picture has shown for its least time.
    } switches[]{
        {"the first play", [this] { Tap(NodeAt("PlayButton")); }, true},
        {"a caller's longer time", [] { SceneLoader::SwitchToScene(Scenes::Start)->AnimationDuration(1); }, true},
        {"work that reports ahead of the time",
         [&work] {
             // The work must be registered before the switch that is to wait for it. It takes half
             // a second of the two requested, so it reports half done when only about an eighth of
             // the time has gone, and the bar has to keep up with it.
             work->LoadForNextScene();
             SceneLoader::SwitchToScene(Scenes::Shop)->AnimationDuration(2);
         },
         false},
    };
    for (const auto& [name, request, byTimeAlone] : switches) {
        SCOPED_TRACE(name);
        request();
        const auto shown = Shown(WatchSwitch());
        // Guards the calls to front() and back() below, and makes sure there are enough frames to
        // judge the movement.
        ASSERT_GT(shown.size(), 10u);
        EXPECT_LT(shown.front().bar, 0.05) << "it starts empty";
        EXPECT_EQ(shown.back().bar, 1) << "the child sees it full";
        for (std::size_t i = 1; i < shown.size(); ++i) {
            const Frame& frame = shown[i];
            EXPECT_GE(frame.bar, shown[i - 1].bar) << "it shrinks at " << frame.time;
            // The small allowance absorbs rounding in the division by the full width.
            EXPECT_GE(frame.bar + 0.001f, frame.progress) << "it lags the load at " << frame.time;
            if (byTimeAlone) {
                // Held only where time alone drives the bar; a load that reports ahead may push it
                // forward in larger steps.
                EXPECT_LT(frame.bar - shown[i - 1].bar, 0.1) << "it jumps at " << frame.time;
            }
        }
        if (byTimeAlone) {
            EXPECT_LT(shown[shown.size() / 2].bar, 0.9) << "it runs over the whole time";
        }
        Settle();
    }
    EXPECT_TRUE(work->isDone());
}

TEST_F(Shell, ALoadingBarLoadsOnlyADescribedScene) {
    // The text ends with the brace that closes each node opened below. Both nodes start inactive
    // so that the test decides when each bar begins.
    const std::string bar = "rect: {size: [300, 20]}, components: [Loading: {Bar: ., LoaderSpeed: 1}]}";
    EnterMenuWith("{name: Early, active: false, " + bar + ", {name: Late, active: false, " + bar);
    NodeAt("Early").SetActive(true);
    Settle();
    EXPECT_EQ(CurrentScene(), "Menu");

    // Early ran with no scene described and stayed in the menu. From here on there is a scene to
    // load, so Late can start.
    Navigation::Instance().CurrentSceneInfo = Resources::Load<SceneInfo>("ScriptObjects/SceneInfos/Games/Yard");
    NodeAt("Late").SetActive(true);
    Step(3);
    // A tenth of the full 300 units: after three frames the bar has hardly begun. It is full
    // within the next 0.2 s, and the scene follows after that.
    EXPECT_LT(NodeAt("Late").Size().x, 30);
    Pass(0.2f);
    EXPECT_EQ(NodeAt("Late").Size(), Vec2(300, 20));
    Pass(0.25f);
    EXPECT_EQ(CurrentScene(), "Yard");
}

}  // namespace
}  // namespace game
