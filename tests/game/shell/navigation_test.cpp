#include "game/shell/navigation.h"

#include <optional>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "game/core/game_context.h"
#include "game/shell/loading.h"
#include "shell_test.h"
#include "zrq/core/scenes/service_fade.h"

namespace game {
namespace {

using namespace testing;

using Shell = ShellTest;

TEST_F(Shell, IsLoadedOnceAndFreesWhatEachSceneLeavesBehind) {
    Launch();
    const Ref<Navigation> navigation = Navigation::Instance();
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
    GameContext::Instance().InGame = true;
    PressKey(KeyCode::Escape);
    EXPECT_EQ(OpenPopups(), 1u);
}

TEST_F(Shell, RefusesToGoBackBeforeAnySwitch) {
    Enter("Shop");
    Push("BackButton");
    EXPECT_EQ(CurrentScene(), "Shop");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Switch to Null scene is impossible!")));
}

/// What one frame of a switch shows: how much the fade covers, and which loading picture lies on it.
struct Frame {
    double time;
    float cover;
    std::string picture;
};

class LoadingPicture : public ShellTest {
protected:
    /// Steps a switch frame by frame, from its request until the screen is clear again.
    std::vector<Frame> WatchSwitch() {
        const auto overlay = [] { return zrq::ServiceFade::agent(); };
        std::vector<Frame> frames;
        do {
            Step();
            const bool covers = overlay() && overlay()->GetNode().IsActiveInHierarchy();
            std::string picture;
            for (const char* screen : {"First", "Second"}) {
                picture = NodeAt(screen).IsActiveInHierarchy() ? screen : picture;
            }
            frames.push_back({Time::RealNow(), covers ? overlay()->GetComponent<CanvasGroup>()->Alpha : 0, picture});
        } while (frames.size() < 600 && (SceneLoader::IsLoadingLevel() || frames.back().cover > 0));
        return frames;
    }

    /// From the first frame that shows a picture to the end of the last.
    static double TimeShown(const std::vector<Frame>& frames) {
        std::optional<double> first;
        double last = 0;
        for (const Frame& frame : frames) {
            if (!frame.picture.empty()) {
                first = first.value_or(frame.time);
                last = frame.time;
            }
        }
        return first ? last - *first + 1.0 / 60 : 0;
    }
};

TEST_F(LoadingPicture, ShowsOnlyOnTheCoveredScreenAndLongEnoughToSee) {
    const auto barWidth = [] { return NodeAt("Bar/Fill").Size().x; };
    Settings.BootScene = "InitScene";
    Boot();
    // Each begins a switch, and says whether one began.
    const auto tapping = [this](const char* button) -> std::function<bool()> {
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
                EXPECT_EQ(frame.cover, 1) << "a picture over the scene at " << frame.time;
            }
        }
        EXPECT_GE(TimeShown(frames), 0.3);
        EXPECT_LT(frames.back().time - frames.front().time, 1);
        EXPECT_EQ(frames.back().cover, 0);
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
        double held;
    } cases[]{
        {"a caller's shorter time", 0.1f, false, 0.3},
        {"a caller's longer time", 1, false, 1},
        {"a picture that shows already", 0, true, 0.3},
    };
    for (const auto& [name, callersTime, shownBefore, held] : cases) {
        SCOPED_TRACE(name);
        if (shownBefore) {
            zrq::ServiceFade::FadeScreen(1, 0);
            zrq::ServiceFade::ShowLoadingUI();
            Step();
        }
        SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene())->AnimationDuration(callersTime);
        EXPECT_NEAR(TimeShown(WatchSwitch()), held, 0.05);
        Settle();
    }
}

TEST_F(Shell, ALoadingBarLoadsOnlyADescribedScene) {
    const std::string bar = "rect: {size: [300, 20]}, components: [Loading: {Bar: ., LoaderSpeed: 1}]}";
    EnterMenuWith("{name: Early, active: false, " + bar + ", {name: Late, active: false, " + bar);
    NodeAt("Early").SetActive(true);
    Settle();
    EXPECT_EQ(CurrentScene(), "Menu");

    Navigation::Instance().CurrentSceneInfo = Resources::Load<SceneInfo>("ScriptObjects/SceneInfos/Games/Yard");
    NodeAt("Late").SetActive(true);
    Step(3);
    EXPECT_LT(NodeAt("Late").Size().x, 30);
    Pass(0.2f);
    EXPECT_EQ(NodeAt("Late").Size(), Vec2(300, 20));
    Pass(0.25f);
    EXPECT_EQ(CurrentScene(), "Yard");
}

}  // namespace
}  // namespace game
