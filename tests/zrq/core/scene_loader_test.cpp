/*
 * Runs whole scene switches, from the fade to dark through offers, loadables and the scene change
 * to the fade back, and checks what is reported on the way. Callbacks are noted in Calls and load
 * progress in Progress, while Pass and Step move the game on. Listeners must be attached before
 * the step they are to witness. Offers adds scripted offers to the SceneSwitch fixture, and the
 * Loadables tests use it with Download, a task that lasts sixty frames.
 */
#include "engine/assets/registry.h"
#include "engine/system/device.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/core/scenes/service_fade.h"
#include "zrq/core/service_ui/service_message.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;
using Loader = SceneLoaderBase;

// Writes into the test's own list, so fade events can be compared in sequence with those from
// other sources.
struct Receiver final : Object, IFadeCallbackReceiver {
    explicit Receiver(std::vector<std::string>& calls) : Calls(calls) {}
    void OnScreenBeganToGetDark() override { Calls.push_back("darkening"); }
    void OnScreenBecameFullyVisible() override { Calls.push_back("visible"); }

    std::vector<std::string>& Calls;
};

class SceneSwitch : public support::FrameworkTest {
protected:
    // The quarter-second fade is the base for the times below: after Pass(0.2f) a fade is still
    // running, after Pass(0.3f) it is over.
    void SetUp() override {
        UseSettings("first_scene_name: A, transition_duration: 0.25");
        BootInto("A");
    }

    void WatchProgress() {
        // Each call adds one more listener, and the values pile up until the test ends.
        Loader::OnLoadProgressChange() += [this](float progress) { Progress.push_back(progress); };
    }
    // Reads the overlay's opacity: 0 leaves the scene clear and 1 covers it fully.
    static float Darkness() { return ServiceFade::agent()->GetComponent<CanvasGroup>()->Alpha; }
    static bool IsOverlayShown() { return ServiceFade::agent()->GetNode().IsActiveSelf(); }

    Receiver Fade{Calls};
    std::vector<float> Progress;
};

using ShippedGame = support::FrameworkTest;

TEST_F(ShippedGame, BootsIntoTheFirstSceneBehindAFade) {
    Settings.Files["scenes/Start.yaml"] = "children: []";
    BootInto("InitScene");
    // A transition counts as finished once the scene is in place. The overlay is still up then and
    // needs its own time to clear.
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(CurrentScene(), "Start");
    EXPECT_TRUE(ServiceFade::agent()->GetNode().IsActiveSelf());
    Pass(0.3f);
    EXPECT_FALSE(ServiceFade::agent()->GetNode().IsActiveSelf());
}

TEST_F(SceneSwitch, TellsItsStepsInOrderEvenWhileTheGameIsPaused) {
    // With game time standing still, the fade and the load must run on real time or the switch
    // would never end.
    Time::SetScale(0);
    WatchProgress();
    ServiceFade::AddReceiver(&Fade);
    // Adding the same receiver twice must not double its calls.
    ServiceFade::AddReceiver(&Fade);
    // Notes "early" unless the screen is fully dark and no progress has been reported yet.
    Loader::OnScreenObscured() += [&] { Calls.push_back(Darkness() == 1 && Progress.empty() ? "obscured" : "early"); };
    SceneManager::SceneLoaded() += [&](const Scene& scene, LoadMode) { Calls.push_back(scene.Name); };

    Loader::SwitchToScene("B");
    // The loader is busy at once, while the callbacks come only as time passes.
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_THAT(Calls, IsEmpty());
    Pass(0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("darkening"));
    ASSERT_TRUE(FinishTransition());
    EXPECT_THAT(TakeCalls(), ElementsAre("obscured", "B"));
    EXPECT_THAT(Progress, Pointwise(FloatEq(), {0.01f, 0.05f, 0.95f, 1.f}));
    EXPECT_GT(Darkness(), 0.9f);
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");
    Pass(0.3f);
    EXPECT_THAT(Calls, ElementsAre("visible"));
    EXPECT_FALSE(IsOverlayShown());
}

TEST_F(SceneSwitch, RefusesASecondSwitchNoSceneAndAUsedHandler) {
    const auto first = Loader::SwitchToScene("B", TransitionMethod::None);
    // A request during a running switch is refused with an error and returns the handler of the
    // switch under way.
    EXPECT_EQ(Loader::SwitchToScene("C"), first);
    Step(5);
    EXPECT_EQ(CurrentScene(), "B");
    EXPECT_FALSE(IsOverlayShown()) << "the method None doesn't fade";

    // "None" is the name the empty scene goes by, so it can't be a target. The handler after it
    // has done its switch already and is refused too.
    EXPECT_FALSE(Loader::SwitchToScene("None"));
    EXPECT_FALSE(Loader::ApplyTransition(first));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("SceneLoader ► There is still a transition to the scene, so the next transition is "
                            "impossible!",
                            EndsWith("Switch to Null scene is impossible!"), EndsWith("cannot be reused.")));
}

TEST_F(SceneSwitch, CanBeHeldBackAndKeptDark) {
    WatchProgress();
    const auto handler = Loader::SwitchToScene("B");
    // The load runs up to 0.95 and waits there, still in the old scene, until activation is
    // allowed.
    handler->AllowSceneActivation(false);
    Pass(2);
    EXPECT_EQ(CurrentScene(), "A");
    EXPECT_FLOAT_EQ(Progress.back(), 0.95f);
    handler->AllowSceneActivation();
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(CurrentScene(), "B");

    // A fade of length 0 leaves only the animation's second of darkness: the screen is dark at 0.9
    // and clear at 1.1.
    Loader::SwitchToScene("C", 0)->AnimationDuration(1);
    Pass(0.9f);
    EXPECT_EQ(Darkness(), 1);
    Pass(0.2f);
    EXPECT_EQ(Darkness(), 0);

    Loader::SwitchToScene("A", 0)->AnimationDuration(100);
    Pass(1);
    // Stopping must free the loader and take the overlay away, although the hundred seconds have
    // hardly begun.
    TransitionHandler::Stop();
    EXPECT_FALSE(Loader::IsLoadingLevel());
    EXPECT_FALSE(IsOverlayShown());
}

TEST_F(SceneSwitch, HoldsForTheLoadingUIsLeastTimeOnlyWhereItShows) {
    Settings.Files["resources/FadeScreen.yaml"] =
        "{rect: {anchors: stretch}, components: [Image: {}, CanvasGroup: {alpha: 0}, "
        "ServiceFade: {min_loading_duration: 0.5}], children: [{name: Loading, active: false}]}";
    // The fixture has booted once before this template was set, so a second boot is needed to use
    // it.
    BootInto("A");
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Loader::SwitchToScene("B", 0)->VisibleLoading(shown);
        // Just under the half second asked for: with the loading UI the switch must still be held,
        // and without it the switch is over.
        Pass(0.45f);
        EXPECT_EQ(Loader::IsLoadingLevel(), shown);
        ASSERT_TRUE(FinishTransition());
    }
}

TEST_F(SceneSwitch, AMissingSceneLeadsToTheFirstAndWithoutThatNowhere) {
    BootInto("B");
    // Counts as a successful switch even though it ends in the first scene instead.
    ASSERT_TRUE(SwitchTo("Missing"));
    EXPECT_EQ(CurrentScene(), "A");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));

    UseSettings("first_scene_name: Gone");
    BootInto("B");
    EXPECT_FALSE(SwitchTo("Missing"));
    EXPECT_THAT(TakeErrors(), Contains(EndsWith("First scene Gone are not found.")));
    // With nowhere to go the screen stays dark, so the warning has to rank after the fade among
    // its siblings. The loader also stays busy, and the last request is turned away.
    EXPECT_EQ(Darkness(), 1);
    EXPECT_GT(WarningPanel::agent()->GetNode().SiblingIndex(), ServiceFade::agent()->GetNode().SiblingIndex());
    Loader::SwitchToScene("A");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(Loader::second_switch_error)));
}

TEST_F(SceneSwitch, FaultyAndVanishedListenersDoNotStopIt) {
    auto gone = std::make_unique<Receiver>(Calls);
    ServiceFade::AddReceiver(gone.get());
    // Tied to its owner, this listener must fall silent when the owner is destroyed, as must the
    // receiver added above it.
    Loader::OnLoadProgressChange() += {gone.get(), [&](float) { Calls.push_back("progress"); }};
    gone.reset();
    // Throws at each progress report; every one is logged and the switch carries on.
    Loader::OnLoadProgressChange() += [](float) { throw std::runtime_error("broken"); };
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_THAT(Calls, IsEmpty());
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("OnLoadProgressChange Error:"))));
}

TEST_F(SceneSwitch, ReceiversSayThemselvesWhichAreEqual) {
    struct Twin final : Object, IFadeCallbackReceiver {
        void OnScreenBeganToGetDark() override { throw std::runtime_error("told"); }
        void OnScreenBecameFullyVisible() override {}
        // Makes all Twins equal, so adding the second has no effect, and removing the second takes
        // the first one out.
        bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(other) == typeid(Twin); }
    } first, second;
    ServiceFade::AddReceiver(&first);
    ServiceFade::AddReceiver(&second);
    ServiceFade::AddReceiver(&Fade);
    // A fade of length 0 calls its receivers at once, with no Pass needed. The Twin's exception
    // must not keep the next receiver from its call.
    ServiceFade::FadeScreen(1, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("ServiceFade runtime_error - told"));
    EXPECT_THAT(Calls, ElementsAre("darkening"));
    EXPECT_EQ(ServiceFade::FindReceiver<Twin>(), &first) << "one that throws stays";

    ServiceFade::RemoveReceiver(&second);
    EXPECT_FALSE(ServiceFade::FindReceiver<Twin>());
    ServiceFade::RemoveReceiver<Receiver>();
    EXPECT_FALSE(ServiceFade::FindReceiver<Receiver>());
}

TEST_F(SceneSwitch, AnInterruptedFadeCallsBackAndTheNextGoesOnFromThere) {
    ServiceFade::FadeScreen(1, 1, Note("first"));
    Pass(0.5f);
    // Added after the first fade began, so no "darkening" shows up in the calls.
    ServiceFade::AddReceiver(&Fade);
    // The interrupted fade still calls back, so whoever waits for it isn't left hanging. The new
    // one starts from 0.5 and takes its full second, which makes 0.25 after half of it; the
    // tolerance allows for whole frames.
    ServiceFade::FadeScreen(0, 1, Note("second"));
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
    EXPECT_EQ(LinesWith("ServieFade ► The current dimming operation is interrupted"), 1);
    Pass(0.5f);
    EXPECT_NEAR(Darkness(), 0.25f, 0.03f);
    Pass(0.6f);
    EXPECT_THAT(Calls, ElementsAre("visible", "second"));
}

TEST_F(SceneSwitch, WorksWithoutTheFadeTemplate) {
    // The template could come from the asset folders or from the file set, so both are emptied
    // before the boot.
    Settings.AssetFolders.clear();
    Settings.Files.erase("resources/FadeScreen.yaml");
    BootInto("A");
    ServiceFade::AddReceiver(&Fade);
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_THAT(Calls, ElementsAre("darkening", "visible"));
}

TEST_F(SceneSwitch, ThroughAnEmptySceneTheOldOneGoesFirst) {
    WatchProgress();
    SceneManager::ActiveSceneChanged() += [&](const Scene&, const Scene& to) { Calls.push_back(to.Name); };
    Loader::SwitchViaEmpty("B");
    ASSERT_TRUE(FinishTransition());
    // The empty scene becomes active in between under the name "None", but it doesn't count as the
    // previous scene.
    EXPECT_THAT(Calls, ElementsAre("None", "B"));
    // The progress drops back to 0 after the first report, so a listener can't rely on values that
    // only rise.
    EXPECT_THAT(Progress, Pointwise(FloatEq(), {0.01f, 0.f, 0.6f, 1.f, 1.f}));
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");
}

TEST_F(SceneSwitch, ASimulatedOneWaitsForItsAdvertisementAndMayEndInARealOne) {
    // The second function runs in the dark and brings up the advertisement. The first waits until
    // that is gone, and may then start a real switch.
    Loader::SimulateTransition([] { Loader::SwitchToScene("B"); }, [] { AdsInterop::SetFullscreenAdVisible(true); });
    Pass(2);
    EXPECT_EQ(Loader::GetTargetSceneName(), "Simulation-Scene");
    EXPECT_EQ(Darkness(), 1);
    AdsInterop::SetFullscreenAdVisible(false);
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(CurrentScene(), "B");
}

/// Leads through "C" on leaving "A".
struct Detour : SceneOfferBase {
    int priority() const override { return 50; }
    std::string OfferScene() const override { return "C"; }
    SceneNames ScenesList() const override { return {"A"}; }
};

// Answers with whatever the test supplies. Its empty scene list doesn't keep it from being asked.
struct ScriptedOffer : ISceneOffer {
    ScriptedOffer(int priority, std::function<OfferReply()> reply) : Priority(priority), Reply(std::move(reply)) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return Valid; }
    int priority() const override { return Priority; }
    OfferReply TryShow(const std::string&, const std::string&) override { return Reply(); }
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }

    int Priority;
    std::function<OfferReply()> Reply;
    bool Valid = true;
};

class Offers : public SceneSwitch {
protected:
    // Notes the priority whenever the offer is asked, which records the sequence of asking. The
    // reply holds no pointer to the offer, so a use count of 1 means the loader has let go of it.
    std::shared_ptr<ScriptedOffer> Add(int priority, OfferReply reply) {
        const auto offer = std::make_shared<ScriptedOffer>(priority, [=, this] {
            Calls.push_back(std::to_string(priority));
            return reply;
        });
        Loader::AddOffer(offer);
        return offer;
    }
};

TEST_F(Offers, OneRedirectsResumesAndThenRestsForItsInterval) {
    AlsoRegister([](Registry& registry) {
        // A type that is no offer must be reported and passed over without spoiling the
        // registration that follows.
        registry.AddExtension(InitializeSceneOfferAttribute::For<std::string>());
        registry.AddExtension(InitializeSceneOfferAttribute::For<Detour>());
    });
    BootInto("A");
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(" are not ISceneOffer")));
    EXPECT_EQ(CurrentScene(), "C");
    // The scene first asked for is set aside while the offer's scene runs.
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "B");

    // Resumes the switch to B. The previous scene reads A, as though the detour through C hadn't
    // happened.
    Loader::FindOffer<Detour>()->OnComplete();
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(CurrentScene(), "B");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");

    // Goes back to A and leaves it again. The result is "C" if the offer steps in and "B" if it
    // stays out.
    const auto leaveA = [&] { return SwitchTo("A") && SwitchTo("B") ? CurrentScene() : "stuck"; };
    EXPECT_EQ(leaveA(), "B");
    // The first try came too soon after the last showing. By now the offer has rested long enough,
    // but it also needs the device to be online.
    Pass(65);
    Device::Profile().IsOnline = false;
    EXPECT_EQ(leaveA(), "B");
    Device::Profile().IsOnline = true;
    EXPECT_EQ(leaveA(), "C");

    // Asking for the offer's own scene directly is reported, and no scene is left waiting behind
    // it.
    ASSERT_TRUE(SwitchTo("A") && SwitchTo("C"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("You can't call transition to C!")));
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
}

TEST_F(Offers, AreAskedByPriorityUntilOneShowsAndAnAdvertisementHoldsTheSwitch) {
    Add(-10, OfferReply::Skipped);
    // Adds the same offer a second time; it must still be asked only once.
    Loader::AddOffer(Add(30, OfferReply::Skipped));
    Add(10, OfferReply::ShowWithAds);
    const auto invalid = Add(40, OfferReply::Skipped);
    invalid->Valid = false;
    // Replacing the reply also drops the note, so this offer shows up among the errors and not in
    // Calls.
    Add(20, OfferReply::Skipped)->Reply = []() -> OfferReply { throw std::runtime_error("broken"); };

    EXPECT_FALSE(SwitchTo("B"));
    // The invalid offer at 40 is dropped unasked, 30 declines, 20 throws and 10 accepts, so -10 is
    // never reached.
    EXPECT_THAT(Calls, ElementsAre("30", "10"));
    EXPECT_THAT(TakeErrors(), ElementsAre("SceneLoader ► offer runtime_error - broken"));
    EXPECT_EQ(invalid.use_count(), 1);
    // The switch has been waiting for the advertisement to appear, and now it waits for it to go.
    AdsInterop::SetFullscreenAdVisible(true);
    Pass(1);
    EXPECT_EQ(CurrentScene(), "A");
    AdsInterop::SetFullscreenAdVisible(false);
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(CurrentScene(), "B");
}

TEST_F(Offers, ASimulatedSwitchLaysTheOfferSceneOverTheCurrentOne) {
    const auto offer = std::make_shared<Detour>();
    Loader::AddOffer(offer);
    const auto kept = Node::Create("Kept");
    // The offer's scene comes on top and the scene below stays loaded, so the node made here must
    // outlive the whole round trip.
    Loader::SimulateTransition("A", Note("changed"));
    Pass(2);
    EXPECT_EQ(CurrentScene(), "C");
    EXPECT_FALSE(IsOverlayShown());
    // The overlay is off so that the offer can be seen, yet the loader stays busy until the offer
    // completes.
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_THAT(Calls, IsEmpty());

    offer->OnComplete();
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(CurrentScene(), "A");
    EXPECT_TRUE(kept);
    EXPECT_THAT(Calls, ElementsAre("changed"));
}

TEST_F(Offers, TheSleeplessOneKeepsTheScreenAwakeInItsScenes) {
    struct Sleepless : SleeplessSceneBaseOffer {
        SceneNames ScenesList() const override { return {"B"}; }
    };
    Loader::AddOffer(std::make_shared<Sleepless>());
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    // C isn't in the offer's list, so entering it must end the sleepless state.
    ASSERT_TRUE(SwitchTo("C"));
    EXPECT_EQ(Screen::SleepTimeout(), 60);
}

/// Takes a second, and then may fail.
struct Download : LoadableObject {
    Download(std::string name, std::int64_t bytes = 0) : LoadableObject(std::move(name)) { content_length = bytes; }
    float progress() const override { return static_cast<float>(Frames) / 60; }
    Routine GetInstruction() override {
        // Counts a start once per run, while Frames keeps its value between runs. A failure comes
        // only after all sixty frames.
        for (++Starts; Frames < 60; ++Frames) {
            co_await NextFrame();
        }
        if (Fails) {
            throw std::runtime_error("broken");
        }
    }

    int Starts = 0;
    int Frames = 0;
    bool Fails = false;
};

using Loadables = SceneSwitch;

TEST_F(Loadables, RunOnceEachInOrderAndShareTheProgress) {
    const auto first = std::make_shared<Download>("first");
    const auto second = std::make_shared<Download>("second");
    const auto removed = std::make_shared<Download>("removed");
    // Added in the order first, removed, second, so that the removal takes one out of the middle.
    for (const auto& loadable : {first, removed, second}) {
        loadable->LoadForNextScene();
    }
    Loader::RemoveLoadable("removed");
    WatchProgress();
    Loader::SwitchToScene("B");
    ASSERT_TRUE(PassUntil([&] { return first->isDone(); }));
    // Two remain and share the progress equally: with the first done and the second not yet
    // started it stands near one half.
    EXPECT_NEAR(Progress.back(), 0.5f, 0.02f);
    EXPECT_EQ(second->Starts, 0);
    // Adding one that is already waiting must not make it run twice.
    second->LoadForNextScene();
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(second->Starts, 1);
    EXPECT_EQ(removed->Starts, 0);

    first->LoadForNextScene();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LoadableObject already loaded")));
}

TEST_F(Loadables, ByteCountsShowWhileThereAreAny) {
    const auto plain = std::make_shared<Download>("plain");
    std::make_shared<Download>("counted", 3072)->LoadForNextScene();
    plain->LoadForNextScene();
    Loader::SwitchToScene("B");
    // A quarter second goes to the fade and the rest to about 30 of 60 frames, so some 1.5 of the
    // 3072 bytes' 3 Kb are shown.
    Pass(0.75f);
    Node& message = ServiceMessage::agent()->GetNode();
    EXPECT_THAT(message.GetComponentInChildren<Text>()->GetText(),
                MatchesRegex("1.*/3 Kb Please wait, the update is downloading."));
    // The plain one has no byte count, so the message has to disappear as soon as its turn comes.
    ASSERT_TRUE(PassUntil([&] { return plain->Frames > 1; }));
    EXPECT_FALSE(message.IsActiveSelf());
}

TEST_F(Loadables, OneThatThrowsNeverHoldsASwitch) {
    // Throws at once and never reports itself done, so a loader that waited for isDone would hang
    // on it.
    struct NeverDone : ILoadable {
        std::string identifier() const override { return "never"; }
        bool isDone() const override { return false; }
        float progress() const override { return 0; }
        std::string GetProgressBytesString() const override { return {}; }
        Routine GetEnumerator() override { throw std::runtime_error("broken"); }
        void Dispose() override {}
    };
    const auto early = std::make_shared<Download>("early");
    const auto late = std::make_shared<Download>("late");
    early->Fails = late->Fails = true;
    // Starts straight away instead of at the next switch. It fails later, and the switch must not
    // start it again.
    early->LoadOnZeroScene();
    EXPECT_EQ(early->Starts, 1);
    Loader::AddLoadable(std::make_shared<NeverDone>());
    late->LoadForNextScene();

    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_EQ(early->Starts, 1);
    EXPECT_TRUE(late->isDone());
    // One error from each of the three, and the failed download counts as done.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each("SceneLoader ► Loadable runtime_error - broken")));
}

TEST_F(Loadables, OneThatCertainScenesNeedWaitsForASwitchToThem) {
    const auto download = std::make_shared<Download>("for C");
    download->SetNecessaryFor({"C"});
    ASSERT_TRUE(SwitchTo("B"));
    EXPECT_EQ(download->Starts, 0);
    ASSERT_TRUE(SwitchTo("C"));
    EXPECT_TRUE(download->isDone());
    ASSERT_TRUE(SwitchTo("A"));
    // While it waits, such a download is held as an offer; once loaded it is no longer kept.
    EXPECT_FALSE(Loader::FindOffer<Download>());
}

TEST_F(Loadables, AHandlerMayDoWithoutThemItsEventAndItsLoadingUI) {
    Settings.Files["resources/FadeScreen.yaml"] =
        "{components: [Image: {}, CanvasGroup: {}, ServiceFade: {}], children: [{name: Ring, active: false}]}";
    BootInto("A");
    const auto download = std::make_shared<Download>("waiting");
    download->LoadForNextScene();
    Loader::OnScreenObscured() += Note("obscured");
    // Looks at the ring at the moment the scene has loaded, because it is hidden again by the time
    // the switch is over.
    SceneManager::SceneLoaded() +=
        [&](const Scene&, LoadMode) { Calls.push_back(NodeAt("Ring").IsActiveSelf() ? "ring" : "no ring"); };
    const auto colour = [] { return ServiceFade::agent()->GetComponent<Image>()->GetColor(); };

    // These options hold for this switch alone. The next one brings back the event, the ring and
    // the white overlay, and runs the download that was left waiting.
    Loader::SwitchToScene("B")->HandleILoadable(false).AllowScreenObscuredEvent(false).VisibleLoading(false).FadeColor(
        Color::Black());
    ASSERT_TRUE(FinishTransition());
    EXPECT_THAT(TakeCalls(), ElementsAre("no ring"));
    EXPECT_EQ(colour(), Color::Black());
    EXPECT_EQ(download->Starts, 0);

    ASSERT_TRUE(SwitchTo("C"));
    EXPECT_THAT(Calls, ElementsAre("obscured", "ring"));
    EXPECT_FALSE(NodeAt("Ring").IsActiveSelf());
    EXPECT_EQ(colour(), Color::White());
    EXPECT_TRUE(download->isDone());
}

TEST_F(Loadables, TheirScenesMayBeNamedDuringTheSwitchOrTakenBack) {
    const auto withdrawn = std::make_shared<Download>("withdrawn");
    withdrawn->SetNecessaryFor({});
    withdrawn->ClearNecessaryAll();
    // The loader has to keep this one alive, as nothing here holds on to it. Finding it first also
    // shows that the withdrawn one is gone.
    std::make_shared<Download>("removed")->SetNecessaryFor({"B"});
    EXPECT_EQ(Loader::FindOffer<Download>()->identifier(), "removed");
    Loader::RemoveOffers<Download>();
    EXPECT_FALSE(Loader::FindOffer<Download>());

    Loader::SwitchToScene("B");
    using Wrapped = LoadableObject::LoadableEnumerator;
    // Named for B when the switch to B is already running, so it has to join that switch, which
    // then waits for its second.
    std::make_shared<Wrapped>(CoroutineHandler::InstructionCallback(Seconds(1), Note("ran")), "late")
        ->SetNecessaryFor({"B"});
    EXPECT_TRUE(Loader::FindLoadable<Wrapped>());
    ASSERT_TRUE(FinishTransition());
    EXPECT_THAT(Calls, ElementsAre("ran"));
    EXPECT_EQ(withdrawn->Starts, 0);
}

TEST_F(Loadables, AnOperationOfTheEngineCallsBackWhenItIsDone) {
    const auto load = SceneManager::LoadAsync("B", LoadMode::Additive);
    const auto note = [&](const auto&) { Calls.push_back("done"); };
    const auto wrapper = LoadableExtensions::OnComplete(load, note);
    EXPECT_FALSE(wrapper->isDone());
    EXPECT_THAT(Calls, IsEmpty());
    Step(2);
    EXPECT_TRUE(wrapper->isDone());
    // Wrapping an operation that has already ended must call back at once, or the caller would
    // wait for an event that is past.
    EXPECT_TRUE(LoadableExtensions::OnComplete(load, note)->isDone());
    EXPECT_THAT(Calls, SizeIs(2));
}

TEST(LoadableObject, WritesByteCountsAndKnowsAnAddress) {
    // The total picks the unit for both numbers: 1536 / 1024 is 1.5, and 350000 / 1048576 is cut
    // to 0.33. A total of zero stays in bytes.
    EXPECT_EQ(LoadableObject::BytesToString(1536, 3072), "1.5/3 Kb");
    EXPECT_EQ(LoadableObject::BytesToString(350'000, 1 << 20), "0.33/1 Mb");
    EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");

    // The identifier doubles as the address. It needs https, a host and no spaces; a port is
    // allowed.
    EXPECT_TRUE(Download("https://localhost:8443/Textenglish").IsValidURL());
    for (const char* other : {"", "Texts/english", "http://example.com/a", "https:///a", "https://example.com/a b"}) {
        EXPECT_FALSE(Download(other).IsValidURL()) << other;
    }
}

}  // namespace
}  // namespace zrq
