/*
 * Checks what the player gets back for playing: candies in the wallet, popups, the character
 * beside them, star bursts, small effects, languages and the names sent to analytics. The tests on
 * Feedback play in the sandbox scene with two popups written for them, while those on Effects and
 * Languages boot a small scene of their own from inline YAML. A test sets up its files and
 * settings first, since a boot reads them, and then moves time on by steps and passes. State kept
 * in preferences outlives a new boot, and several tests rest on that.
 */
#include <algorithm>
#include <set>

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/instantiate.h"
#include "engine/system/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/analytics.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/effects/eye_catchers.h"
#include "game/core/effects/stars.h"
#include "game/core/game_context.h"
#include "game/core/localization/language_manager.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/yorla.h"
#include "game/modules.h"
#include "platform/headless/headless.h"
#include "sandbox.h"

namespace game {
namespace {

using testing::HasSubstr;

// The two popups differ in one way that the tests use: Shop keeps the animations of the common
// popup, so its closing takes time, while Voter has both lists emptied and goes at once.
struct Feedback : SandboxTest {
    // The files are written in the constructor because it runs before the test's body, and so
    // before anything there can open a popup.
    Feedback() {
        Settings.Files["resources/Popups/ShopPopup.yaml"] = R"(
extends: common/popup
components: [PopupController: {PopupType: Shop, PopupAnimation: .}]
children: [{name: Shade, components: [Shadow: {}]}]
)";
        Settings.Files["resources/Popups/VoterPopup.yaml"] = R"(
extends: common/popup
components:
  - PopupController: {PopupType: Voter, PopupAnimation: .}
  - PopupAnimation: {AppearAnimations: [], DisappearAnimations: []}
)";
    }

    static PopupManager& Popups() { return PopupManager::Instance(); }
    // Less than one unit from the origin of her parent counts as home, so a slide that has all but
    // settled passes.
    static bool IsYorlaAtHerPlace() {
        return glm::length(YorlAnimationController::Instance().Yorla->LocalPosition()) < 1;
    }
};

// The counts add up over the test: one candy tapped, one left lying that is counted by itself
// between 5.5 and 12.5 seconds, then two swept up by the end of the game, so 1, 2 and 4.
TEST_F(Feedback, EveryCandyIsCountedOnceWhetherTappedLeftLyingOrSweptUpAtTheEnd) {
    auto& collector = CandyCollector::Instance();
    collector.SpawnCandies(2, 1);
    Pass(0.5f);
    const auto tapped = FindObjectsOfType<Candy>().back();
    Tap(tapped->GetNode());
    // The tap has already collected this candy. Collecting it a second time by hand must not add
    // to the wallet, so the count after the pass is still 1.
    tapped->RotateAnimation->Stop();
    tapped->CollectCandy();
    Pass(5);
    EXPECT_EQ(CandiesController::Candies(), 1);
    Pass(7);
    EXPECT_EQ(CandiesController::Candies(), 2);

    // The last success drops its candies in the very frame in which the game ends.
    collector.SpawnCandies(2, 1);
    // No step lies between the drop and this event, so candies that have not lived through a
    // single frame must be counted too. The sum is read from the preferences to show that it was
    // stored: 2 + 2 = 4.
    GameContext::Instance().CollectCandyEvent();
    Pass(2);
    EXPECT_EQ(Preferences::GetInt("GameContext_candies"), 4);
    EXPECT_FALSE(FindObjectOfType<Candy>());
}

// Adding 10 to the largest int would overflow, which is undefined for signed numbers, so the
// wallet has to stop at the maximum. A stored -5 is read as 0 after a new start.
TEST_F(Feedback, TheWalletNeitherOverflowsNorGoesBelowZero) {
    CandiesController::SetCandies(std::numeric_limits<int>::max());
    CandiesController::AddCandies(10, CandiesController::CandiesRecieveType::InApp);
    EXPECT_EQ(CandiesController::Candies(), std::numeric_limits<int>::max());
    Preferences::SetInt("GameContext_candies", -5);
    Enter();
    EXPECT_EQ(CandiesController::Candies(), 0);
}

// Three closings compete here: two calls and a tap, all before the popup has finished appearing.
// Exactly one callback may run. A second popup of a type that is already open is refused with
// null.
TEST_F(Feedback, APopupClosesOnceEvenWhileItIsStillAppearing) {
    int closings = 0;
    const auto popup = Popups().PopupInit(TPopupType::Shop);
    EXPECT_FALSE(Popups().PopupInit(TPopupType::Shop));
    Step(3);
    popup->Close([&] { ++closings; });
    popup->Close([&] { ++closings; });
    Tap(At("Popups"));
    Pass(2);

    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(IsYorlaAtHerPlace());
}

// Voter closes within the call, with no frame in between, which leaves Shop as the one popup in
// the list. Its closing must not bring Yorla back, as that waits for the list to become empty.
TEST_F(Feedback, YorlaStaysAwayUntilTheLastPopupCloses) {
    Popups().PopupInit(TPopupType::Shop);
    Popups().PopupInit(TPopupType::Voter)->Close();
    EXPECT_EQ(Popups().OpenedPopups().size(), 1u) << "one without animations closes at once";
    Pass(2);
    EXPECT_FALSE(IsYorlaAtHerPlace());

    Tap(At("Popups"));
    Pass(2);
    EXPECT_TRUE(IsYorlaAtHerPlace());
}

// The queue is filled before the additive load, and nothing opens it by hand. Closing the first
// popup lets Voter follow within the second that passes. The last check comes straight after the
// closing, with no step between.
TEST_F(Feedback, QueuedPopupsOpenInTurnAfterALoad) {
    Settings.Files["scenes/Extra.yaml"] = "";
    Enter();
    Popups().OpenPopupScenes = {Scenes::Shop};
    for (const auto type : {TPopupType::Shop, TPopupType::Voter, TPopupType::Shop}) {
        Popups().AddPopupToQueue(type, false);
    }
    SceneManager::Load("Extra", LoadMode::Additive);
    Step();
    FindObjectOfType<PopupController>()->Close();
    Pass(1);
    EXPECT_EQ(FindObjectOfType<PopupController>()->PopupType, TPopupType::Voter);
    Popups().CloseCurrentPopup();
    EXPECT_FALSE(FindObjectOfType<PopupController>());
}

// Sad arrives one second into Happy and is dropped, not kept for later: 2.1 seconds after the
// start the skeleton plays its idle animation.
TEST_F(Feedback, AReactionKeepsTheNextOutAndGivesWayToIdling) {
    using enum YorlAnimationController::AnimationType;
    auto& yorla = YorlAnimationController::Instance();
    yorla.PlayYorlaAnimation(Happy);
    Pass(1);
    yorla.PlayYorlaAnimation(Sad);
    EXPECT_THAT(yorla.Skeleton->AnimationName(), HasSubstr("happy"));
    Pass(1.1f);
    EXPECT_EQ(yorla.Skeleton->AnimationName(), "Yorla_idle1");
}

TEST_F(Feedback, StarsBurstSixteenAtATime) {
    const auto burst = Instantiate(Resources::Load<Template>("common/star_burst"))->GetComponent<StarExplosion>();
    const auto flying = [&] {
        // The projection turns a Ref into the Animation it points to, so that the member function
        // can be called on it.
        return std::ranges::count_if(burst->StarAnimations, &Animation::IsPlaying, &Ref<Animation>::operator*);
    };
    burst->Explode();
    EXPECT_EQ(flying(), 16);
    Step();
    // One frame later the rest have set off as well, and the first sixteen must still be flying
    // for the numbers to match.
    EXPECT_EQ(flying(), std::ssize(burst->StarAnimations));
}

// Boots without the sandbox. The game's modules are registered so that the YAML of these tests can
// name the game's components.
struct Effects : support::EngineTest {
    Effects() { Settings.Register = RegisterModules; }
};

// The passes add up to 0.9, 1.5 and 3 seconds. The flash is on at the first and off again at the
// second. The badge is at its upper bound of 2 at 1.5 seconds and at its lower bound of 0.5 at 3,
// so it takes 1.5 seconds from one to the other.
TEST_F(Effects, EachMovesItsNodeAsItShould) {
    Boot(R"(
children:
  - {name: Badge, components: [Pulse: {Pulses: true, Rotate: true, RevertRotation: true, ScaleTopBound: 2, ScaleBotBound: 0.5, RotationSpeed: 3}]}
  - {name: Lock, components: [Shake: {Target: ., RotateAngle: 10, RotateTime: 1, RotateDelay: 1}]}
  - {name: Halo, components: [Image: {}, Glow: {}]}
  - {name: Bang, components: [ExplosionEffect: {Explosion: ./Flash}], children: [{name: Flash, active: false}]}
)");
    EXPECT_FALSE(ComponentAt<Image>("Halo").IsEnabled());
    ComponentAt<Glow>("Halo").SetPulse(true);
    ComponentAt<ExplosionEffect>("Bang").Expode(0.5f);
    Pass(0.9f);
    EXPECT_TRUE(NodeAt("Flash").IsActiveSelf());
    EXPECT_LT(ComponentAt<Image>("Halo").Alpha(), 0.3f);
    Pass(0.6f);
    EXPECT_FALSE(NodeAt("Flash").IsActiveSelf());
    EXPECT_NEAR(NodeAt("Lock").LocalRotation(), -20, 2);
    EXPECT_NEAR(NodeAt("Badge").LocalRotation(), -90, 2);
    EXPECT_NEAR(NodeAt("Badge").LocalScale().x, 2, 0.01f);
    Pass(1.5f);
    EXPECT_NEAR(NodeAt("Badge").LocalScale().x, 0.5f, 0.01f);
}

// Both stars share one clip through the YAML anchor, and it ends at scale 2, so a scale of 2 tells
// that a star has played.
TEST_F(Effects, AnEmitterTwinklesEachStarOnce) {
    Boot(R"(
children:
  - name: Sky
    components: [StarEmitter: {StarAnimations: [./A, ./B]}]
    children:
      - {name: A, components: [Animation: &twinkle {clip: {tracks: {.: {scale: {0: 0, 0.1: 2}}}}}]}
      - {name: B, components: [Animation: *twinkle]}
)");
    Pass(1.3f);
    EXPECT_EQ(NodeAt("A").LocalScale().x, 2);
    EXPECT_EQ(NodeAt("B").LocalScale().x, 2);

    // Setting A back to 1 makes a second twinkle visible. Switching the emitter off and on must
    // not start another round, so A is still at 1 after the same time.
    NodeAt("A").SetLocalScale(1);
    NodeAt("Sky").SetActive(false);
    NodeAt("Sky").SetActive(true);
    Pass(1.3f);
    EXPECT_EQ(NodeAt("A").LocalScale().x, 1);
}

TEST_F(Effects, ABlendMaskColoursThePicture) {
    // The test reads a pixel back, so it sets a renderer for the capture before the boot.
    Settings.Platform.Graphics = platform::MakeHeadlessRenderer();
    Boot(R"(
children:
  - {name: Camera, tag: MainCamera, components: [Camera: {}]}
  - components: [Canvas: {}]
    children:
      - rect: {size: 100}
        components:
          - Image: {}
          - BlendMask: {BlendImage: ., BlendColor: "#ff0000", BlendMode: Multiply}
)");
    const auto pixel = Graphics::Capture().At(640, 360);
    // Multiplying by #ff0000 keeps the red of the picture and takes away its green and blue, so a
    // white picture comes out as 255, 0, 0.
    EXPECT_EQ(pixel, (Pixel{255, 0, 0, 255}));
}

// Enter stands for a start of the game on a device set to that language. The second text has a key
// without a translation, to show that such a text keeps what was written in it.
struct Languages : Effects {
    void Enter(const std::string& deviceLanguage) {
        Settings.Platform.Device.Language = deviceLanguage;
        Boot(R"(
children:
  - components: [LocalizationController: {}]
  - {name: Known, components: [Text: {}, LocalText: {Key: LANGUAGE_NAME}]}
  - {name: Unknown, components: [Text: {text: as written}, LocalText: {Key: NO_SUCH_KEY}]}
)");
    }
};

// The device's language counts at the first start; on the second, German is ignored because zh-CN
// has been stored. A code that cannot be loaded makes the change return false and falls back to
// English, which the texts show after a step.
TEST_F(Languages, TheDeviceChoosesOnceAndTheChoiceStays) {
    Enter("Chinese");
    EXPECT_EQ(ComponentAt<Text>("Known").GetText(), "中文");
    EXPECT_EQ(ComponentAt<Text>("Unknown").GetText(), "as written");
    Enter("German");
    EXPECT_EQ(LanguageManager::LoadedLanguage(), "zh-CN");

    EXPECT_FALSE(LocalizationController::ChangeLanguage("./ru", true));
    Step();
    EXPECT_EQ(ComponentAt<Text>("Known").GetText(), "English");
    EXPECT_EQ(LocalizationController::GetCurrentLanguageCode(), "en");
}

// The name is asked for before the change and compared after it, so what the button announces and
// what it does cannot drift apart.
TEST_F(Languages, TheCycleVisitsAllTwelveEachWithItsFlag) {
    Enter("Polish");
    const auto icons = Resources::Load<LocalizationInfo>("common/language_icons");
    std::set<std::shared_ptr<Sprite>> flags;
    for (int i = 0; i < 12; ++i) {
        const std::string announced = LocalizationController::GetNextLanguageName();
        ASSERT_TRUE(LocalizationController::ChangeNext(true));
        EXPECT_EQ(LocalizationController::GetLanguageName(), announced);
        flags.insert(icons->GetCurrentFlagSprite());
    }
    EXPECT_EQ(LanguageManager::LoadedLanguage(), "en");
    // A set holds null at most once, and that entry is taken off. Eleven flags and a missing one
    // would make 12 - 1 = 11 and fail, as would two languages that share a sprite.
    EXPECT_EQ(flags.size() - flags.count(nullptr), 12u);
}

// An empty result means that the name is accepted. The name 1-a breaks two rules, and the
// substring match leaves room for the second message after the first. No scene is booted, so the
// check has to work without one.
TEST(AnalyticNames, AreCheckedForWhatServicesRefuse) {
    EXPECT_EQ(AnalyticsManager::GetError("room"), "");
    EXPECT_THAT(AnalyticsManager::GetError(""), HasSubstr("is empty"));
    EXPECT_THAT(AnalyticsManager::GetError("1-a"), HasSubstr("first char is digit: '1-a'. \n"));
    EXPECT_THAT(AnalyticsManager::GetError("a-1"), HasSubstr("has '-' char"));
}

}  // namespace
}  // namespace game
