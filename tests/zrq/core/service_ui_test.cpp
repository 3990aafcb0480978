/*
 * Plays service boxes, messages, dialogues and pause controls as a user would meet them: a test
 * boots a scene, taps, presses keys or changes the device, lets simulated time pass, then reads
 * nodes, components and noted calls. Values in Settings are set before a boot, while
 * Device::Profile() and the static switches are changed on the running program. Opening and
 * closing take time, so the lengths given to Pass matter: a shorter one may look at a box in the
 * middle of its fade. The static services share one current box and one pause state, which is why
 * steps inside a test build on each other.
 */
#include "engine/assets/enum_names.h"
#include "engine/audio/audio_source.h"
#include "engine/system/device.h"
#include "engine/timing/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/recording_host.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/core/const_settings.h"
#include "zrq/core/localization/languages.h"
#include "zrq/core/service_ui/canvas_blocker.h"
#include "zrq/core/service_ui/network_wait.h"
#include "zrq/core/service_ui/pause_controls.h"
#include "zrq/core/service_ui/service_message.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;

// Falls on a stretched blocker or on a box's background, but outside the 400-wide Panel and the
// box's own content.
constexpr Vec2 Corner{5, 5};

// Part and Message go through WarningPanel::agent() on every call, so they speak of the box that
// is current at that moment. After a box is covered or uncovered, the same call reaches a
// different node. Both dereference what they find without a check, so a box that has the part must
// be up.
struct ServiceUiTest : support::FrameworkTest {
    /// A part of the current box.
    static Node& Part(const std::string& name) { return *WarningPanel::agent()->GetNode().FindDescendant(name); }
    static std::string Message() { return Part("Message").GetComponent<Text>()->GetText(); }
    // Counts the components found instead of asking IsShown, which turns false as soon as Hide is
    // called, while the box still has its fade to run.
    static std::size_t BoxesOnScreen() { return FindObjectsOfType<WarningPanel>().size(); }

    /// A scene with a node called "Dialogue" that has this component.
    void BootDialogue(const std::string& component, const std::string& fields = "") {
        // The fields text lands inside the component's flow map, so it has to be comma-separated
        // "key: value" pairs. Left empty, it leaves a trailing comma, which YAML accepts there.
        Boot(R"(children:
          - name: Dialogue
            components: [Canvas: {}, )" +
             component + ": {pannel: ./Panel, blocker: ./Blocker, " + fields + R"(}]
            children:
              - {name: Blocker, rect: {anchors: stretch}, components: [Image: {}]}
              - {name: Panel, rect: {size: 400}, components: [Image: {}]})");
    }
    // Demands the full scale of 1, so it holds once the opening has finished. It is not the
    // opposite of IsDialogueGone: during a transition, or with a blocker left on its own, both are
    // false, so tests ask for the state they mean.
    static bool IsDialogueUp() { return NodeAt("Blocker").IsActiveSelf() && NodeAt("Panel").LocalScale() == Vec2(1); }
    static bool IsDialogueGone() { return !NodeAt("Blocker").IsActiveSelf() && !NodeAt("Panel").IsActiveSelf(); }
};

TEST_F(ServiceUiTest, ANewBoxCoversTheOldOneUntilItHasClosed) {
    BootInto("A");
    // Refs are kept because they can be tested after the box is destroyed: second turns false
    // after its fade, while first is still the same box underneath.
    const Ref first = WarningPanel::ShowPleaseWait(false, true);
    const Ref second = WarningPanel::Show("Second", false, true);
    // With a box already up, this call hands back that box and leaves its text alone instead of
    // stacking a third one.
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(false, true), second.Get());
    EXPECT_EQ(Message(), "Second");
    EXPECT_FALSE(first->GetNode().IsActiveSelf());

    WarningPanel::Hide();
    // IsShown changes at once, but the covered box takes over as agent() after the closing one has
    // faded, hence the 0.6 s before looking.
    EXPECT_FALSE(WarningPanel::IsShown());
    Pass(0.6f);
    EXPECT_FALSE(second);
    ASSERT_EQ(WarningPanel::agent(), first);
    // Two readings 0.2 s apart must differ, which shows that the busy ring runs again after its
    // node was inactive under the other box.
    const float fill = Part("Indicator").GetComponent<Image>()->FillAmount();
    Pass(0.2f);
    EXPECT_NE(Part("Indicator").GetComponent<Image>()->FillAmount(), fill);

    // The third box is still fading at 0.2 s when the covered first one is told to close. At 0.6 s
    // the top box is gone, and uncovering must not bring back a box that was closed in the
    // meantime.
    WarningPanel::Show("Third", false, true).HideMessage();
    Pass(0.2f);
    first->HideMessage();
    Pass(0.4f);
    EXPECT_FALSE(WarningPanel::IsShown()) << "a box that was closed under cover came back";
}

TEST_F(ServiceUiTest, ABoxAnswersOnceAndOnlyItsBackgroundCountsAsOutside) {
    BootInto("A");
    // The flags after the handlers differ: the box goes on taking answers after the outside tap,
    // but takes none after the accept.
    WarningPanel::ShowNoConnection(true, false).OnAccept(Note("yes"), true).OnFadeClick(Note("outside"), false);
    Pass(0.4f);
    ASSERT_NE(Part("Picture").GetComponent<Image>()->GetSprite(), nullptr);
    EXPECT_LT(Part("Picture").GetComponent<Image>()->Alpha(), 0.8f);
    Tap(Corner);
    // A point 300 to the right of Box still belongs to the box, so of these two taps just the one
    // in the corner is noted as outside.
    Tap(ScreenPoint(Part("Box")) + Vec2(300, 0));
    EXPECT_THAT(TakeCalls(), ElementsAre("outside"));

    // The three taps that follow must give a single "yes" between them. The point is fixed
    // beforehand, so tapping it needs no lookup in a box that may already be closing.
    const Vec2 accept = ScreenPoint(Part("Accept"));
    Tap(Part("Picture"));
    Tap(accept);
    Tap(Corner);
    EXPECT_THAT(TakeCalls(), ElementsAre("yes"));
}

TEST_F(ServiceUiTest, APictureBlinksOnOnceItsBoxIsUncovered) {
    BootInto("A");
    WarningPanel::ShowNoConnection(false, true);
    const Image& picture = *Part("Picture").GetComponent<Image>();
    // The cover starts to close immediately, and 0.6 s outlasts its fade. The reference to the
    // picture stays valid throughout, since a covered box is deactivated and not destroyed.
    WarningPanel::Show("Over it", false, true).HideMessage();
    Pass(0.6f);
    const float alpha = picture.Alpha();
    Pass(0.2f);
    EXPECT_NE(picture.Alpha(), alpha);
}

TEST_F(ServiceUiTest, AKnownProgressStopsTheBusyRing) {
    BootInto("A");
    // A set progress replaces the endless animation: 0.3 s later the fill is still exactly 0.4 and
    // the ring has not turned.
    WarningPanel& box = WarningPanel::ShowPleaseWait(true, false).SetProgress(0.4f);
    Pass(0.3f);
    EXPECT_EQ(Part("Indicator").GetComponent<Image>()->FillAmount(), 0.4f);
    EXPECT_EQ(Part("Indicator").LocalRotation(), 0);
    box.SetEndlessProgress(false).HideProgressIndicator();
    EXPECT_FALSE(Part("Indicator").IsActiveSelf());
}

TEST_F(ServiceUiTest, ATimedBoxClosesDuringAPause) {
    BootInto("A");
    // The pause sets the time scale to 0, so a delay counted in scaled time would never run out
    // and the box would stay.
    PauseManager::SetPause(true);
    WarningPanel::Show("Soon", true, false).HideMessage(2);
    // The delay is 2 s. At 1.9 s the box must still be there; at 2.7 s the delay is over and the
    // remaining 0.7 s has covered the fade.
    Pass(1.9f);
    EXPECT_TRUE(WarningPanel::IsShown());
    Pass(0.8f);
    EXPECT_EQ(BoxesOnScreen(), 0u);
}

TEST_F(ServiceUiTest, TheUpdateBoxLeadsToTheStoreOnAndroidAndClosesElsewhere) {
    const auto host = std::make_shared<support::RecordingHost>();
    Settings.Platform.System = host;
    for (const PlatformKind platform : {PlatformKind::Desktop, PlatformKind::Android}) {
        Settings.Platform.Device.Kind = platform;
        BootInto("A");
        WarningPanel::ShowUpdateApplication();
        Pass(0.4f);
        Tap(Part("Accept"));
        // On Android the box stays up after the tap that opens the store; on Desktop the same tap
        // closes it.
        EXPECT_EQ(WarningPanel::IsShown(), platform == PlatformKind::Android);
    }
    // One address for two rounds means that Desktop opened nothing. The expected link is worked
    // out here and depends on the platform, so Android has to be the last round: on Desktop the
    // link is empty.
    EXPECT_THAT(host->OpenedUrls, ElementsAre(ConstSettings::GetApplicationMarketURL()));
}

TEST_F(ServiceUiTest, TheFixedBoxesAreWholeAndFitInEveryLanguageOfTheirTables) {
    UseSettings(
        "available_languages: [English, Arabic, Chinese, French, German, Italian, Polish, Portuguese, Russian, "
        "Spanish, Japanese]");
    BootInto("A");
    // The first three entries open their box directly. The last two set up a connection that makes
    // a network wait open one, step until it is up, then drop the wait and put the connection
    // back.
    const std::function<void()> boxes[]{
        [] { WarningPanel::ShowPleaseWait(true, false); },
        [] { WarningPanel::ShowWarningTryLater(true, false).OnAccept({}, true); },
        [] { WarningPanel::ShowUpdateApplication(); },
        [this] {
            auto wait = NetworkReachabilityHandler::WaitAllowLoading();
            Device::Profile().IsOnline = false;
            while (wait.Advance() && !WarningPanel::IsShown()) {
                Step();
            }
            // Without this the next entry would meet an offline device and get the offline box
            // instead of the WiFi one.
            Device::Profile().IsOnline = true;
        },
        [this] {
            auto wait = NetworkReachabilityHandler::WaitAllowLoading();
            NetworkReachabilityHandler::isUseWiFiOnly() = Device::Profile().IsOnCarrierData = true;
            while (wait.Advance() && !WarningPanel::IsShown()) {
                Step();
            }
            NetworkReachabilityHandler::isUseWiFiOnly() = Device::Profile().IsOnCarrierData = false;
        },
    };
    for (const auto language : Languages::available_languages()) {
        Languages::SetLanguage(language);
        for (std::size_t box = 0; box < std::size(boxes); ++box) {
            boxes[box]();
            ASSERT_TRUE(WarningPanel::IsShown()) << box;
            Pass(0.4f);
            const auto texts = WarningPanel::agent()->GetNode().GetComponentsInChildren<Text>();
            EXPECT_FALSE(texts.empty());
            for (const auto& text : texts) {
                SCOPED_TRACE(EnumName(language) + " " + text->GetText());
                // Catches a missing translation, a character that the font lacks and a text too
                // long for its space; the trace above names the language and the wording.
                EXPECT_FALSE(text->GetText().empty() || text->HasMissingGlyph() || text->IsCutOff());
            }
            WarningPanel::Hide();
            // Lets the box finish its fade, so that the next one does not open on top of it and
            // the final count can be zero.
            Pass(0.6f);
        }
    }
    EXPECT_EQ(BoxesOnScreen(), 0u);
}

TEST_F(ServiceUiTest, WithoutTheirTemplatesTheBoxesAreHarmless) {
    // The text "missing" is no usable template, and it replaces both before the boot, so no box or
    // message can be built from them.
    Settings.Files["resources/WarningPanel.yaml"] = Settings.Files["resources/ServiceMessage.yaml"] = "missing";
    BootInto("A");
    // Every call in the chain must still return a box to go on with, even though there are no
    // parts to fill. The toggle then has no value at all, which differs from false.
    const Ref box =
        WarningPanel::ShowPleaseWait(false, true).SetToggle("?", {}, true).OnAccept({}, true).SetProgress(1);
    EXPECT_EQ(box->TryGetToggleValue(), std::nullopt);
    WarningPanel::Hide();
    // No time passes after Hide: without a template there is no fade to wait for.
    EXPECT_FALSE(box);

    ServiceMessage::Show("Hello", 1).SetPosition(LayoutAlignment::LowerRight);
    ServiceMessage::Hide();
    // Outlasts the 1 s of the message, so a hide left pending would have run by now. It must not
    // switch off the shared container.
    Pass(2);
    EXPECT_TRUE(ServiceContainer::gameObject().IsActiveSelf());
}

TEST_F(ServiceUiTest, ANewServiceMessageCancelsThePendingHide) {
    BootInto("A");
    // The node is kept because later messages reuse it. LowerRight means x 1 and y 0 for the pivot
    // and both anchors alike.
    const Node& line = ServiceMessage::Show("One", 1).SetPosition(LayoutAlignment::LowerRight).GetNode();
    EXPECT_THAT((std::array{line.Pivot(), line.AnchorMin(), line.AnchorMax()}), Each(Vec2(1, 0)));
    Pass(0.5f);
    ServiceMessage::Show("Two", 2);
    // "One" was due to vanish at 1.0 s and "Two", shown at 0.5 s, at 2.5 s. The line is checked at
    // 2.0 s, when the old hide would have struck, and again at 2.6 s.
    Pass(1.5f);
    EXPECT_TRUE(line.IsActiveSelf());
    Pass(0.6f);
    EXPECT_FALSE(line.IsActiveSelf());
}

TEST_F(ServiceUiTest, TheNetworkWaitShowsTheBoxThatFitsTheConnection) {
    Settings.Platform.Device.IsOnCarrierData = true;
    BootInto("A");
    // Carrier data alone is no obstacle, so the wait is over at its first Advance, which returns
    // false.
    EXPECT_FALSE(NetworkReachabilityHandler::WaitAllowLoading().Advance());

    NetworkReachabilityHandler::isUseWiFiOnly() = true;
    Device::Profile().IsOnline = false;
    // A condition that says false ends the wait at once, even with the device offline.
    EXPECT_FALSE(NetworkReachabilityHandler::WaitAllowLoading([] { return false; }).Advance());
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();
    // Keeps advancing the wait for up to 0.7 s and tells whether it ended. Besides checking, it
    // drives the wait, so the boxes below appear during these calls.
    const auto isOverSoon = [&] { return PassUntil([&] { return !wait.Advance(); }, 0.7f); };
    EXPECT_FALSE(isOverSoon());
    EXPECT_EQ(Message(), "Waiting for network connection");

    Languages::SetLanguage(Language::Russian);
    Device::Profile().IsOnline = true;
    EXPECT_FALSE(isOverSoon());
    // Going online on carrier data swaps the offline box for the WiFi advice, in the language set
    // meanwhile; the two must not end up stacked.
    EXPECT_EQ(BoxesOnScreen(), 1u);
    EXPECT_EQ(Message(), "Рекомендуется использовать только сеть WiFi");

    // Ticking the toggle before accepting lets the wait finish although the device is still on
    // carrier data.
    Tap(Part("Toggle"));
    Tap(Part("Accept"));
    EXPECT_FALSE(wait.Advance());
}

TEST_F(ServiceUiTest, ThePlugFollowsTheConnection) {
    Boot("children: [{name: Shop, components: [NoInternetPlug: {plug: ./Plug}], children: [{name: Plug}]}]");
    EXPECT_FALSE(NodeAt("Plug").IsActiveSelf());
    Device::Profile().IsOnline = false;
    // Gives the component time to look at the connection again, as the change need not show in the
    // same frame.
    Pass(1.1f);
    EXPECT_TRUE(NodeAt("Plug").IsActiveSelf());
}

TEST_F(ServiceUiTest, TheBackKeyTogglesTheQuitQuestion) {
    Settings.Platform.Device.Language = "German";
    Boot("children: [{name: Quit, extends: QuitMenu}]");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Message(), "Möchtest du das Spiel beenden?");
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(WarningPanel::IsShown());

    // Cancel comes first because a requested quit would still be there in the next round and spoil
    // its check.
    for (const std::string answer : {"Cancel", "Accept"}) {
        PressKey(KeyCode::Escape);  // While the box before is still fading.
        // Waits out both the old box's fade and the new one's opening, so that Part finds the
        // answer in the new box.
        Pass(0.6f);
        Tap(Part(answer));
        EXPECT_EQ(Application::IsQuitRequested(), answer == "Accept");
    }
}

TEST_F(ServiceUiTest, ADialogueIgnoresItsBlockerUntilItHasOpened) {
    BootDialogue("DialoguePanel");
    EXPECT_TRUE(IsDialogueGone());
    ComponentAt<DialoguePanel>("Dialogue").TogglePannel();
    // This tap comes straight after the toggle, before any time has passed. Were it not ignored,
    // the dialogue would be closing when it is checked at 0.3 s; the same tap on the open dialogue
    // does close it.
    Tap(Corner);
    Pass(0.3f);
    EXPECT_TRUE(IsDialogueUp());
    Tap(Corner);
    Pass(0.3f);
    EXPECT_TRUE(IsDialogueGone());
}

TEST_F(ServiceUiTest, ACoveredDialogueClosesOrWaitsAsItsSceneSays) {
    for (const std::string closes : {"true", "false"}) {
        BootDialogue("SettingsPanel", "contains_external_links: true, disable_on_overlap_view: " + closes);
        ComponentAt<DialoguePanel>("Dialogue").TogglePannel();
        Pass(0.3f);
        WarningPanel::Show("Over it", false, true);
        Pass(0.3f);
        // While covered, both kinds look the same. The difference shows after the box has gone:
        // with "true" the dialogue was closed for good, with "false" it was waiting and opens
        // again.
        EXPECT_TRUE(IsDialogueGone());
        WarningPanel::Hide();
        Pass(0.6f);
        EXPECT_EQ(IsDialogueUp(), closes == "false");
    }
}

TEST_F(ServiceUiTest, ADialogueOpenedUnderAHigherViewLeavesNoBlockerBehind) {
    // The negative order puts the dialogue below the box that is already up, so it is covered from
    // the moment it opens. A blocker left active without its panel would go on catching taps.
    BootDialogue("DialoguePanel", "contains_external_links: true, order_of_view: -5");
    WarningPanel::Show("Over it", false, true);
    ComponentAt<DialoguePanel>("Dialogue").TogglePannel();
    Pass(0.3f);
    EXPECT_TRUE(IsDialogueGone());
}

TEST_F(ServiceUiTest, ThePauseHoldsTimeAndSoundAndOutlastsTheApplications) {
    BootInto("A");
    std::vector<bool> heard;
    PauseManager::OnPause() += [&](bool paused) { heard.push_back(paused); };
    const auto leaveAndReturn = [] {
        Application::SetPaused(true);
        Application::SetPaused(false);
    };
    leaveAndReturn();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(true, false));

    // Leaving while a fullscreen ad is visible raises no pause event, and neither does the second
    // SetPause nor leaving during a pause. That is why the whole stretch adds a single true to
    // heard.
    AdsInterop::SetFullscreenAdVisible(true);
    leaveAndReturn();
    AdsInterop::SetFullscreenAdVisible(false);
    PauseManager::SetPause(true);
    PauseManager::SetPause(true);
    leaveAndReturn();
    // Other code may set the scale during a pause; within a few frames it must be back at 0.
    Time::SetScale(1);
    Step(3);
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());

    // One toggle is enough although the pause was set twice: it is a state and not a count.
    PauseManager::TogglePause();
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(ServiceUiTest, PauseButtonsAndTheBlockerAnswerTaps) {
    Boot(R"(children:
      - name: Canvas
        components: [Canvas: {}]
        children:
          - {name: Pause, rect: {size: 99}, components: [Image: {}, Button: {}, ZRQ.PauseButton: {pause: true}]}
          - {name: Either, rect: {size: 99, position: [200, 0]}, components: [Image: {}, Button: {}, PauseToggleButton: {}]}
          - {name: Blocker, active: false, rect: {anchors: stretch}, components: [Image: {}, CanvasBlocker: {}]})");
    PauseManager::OnPause() += [&](bool paused) { Calls.push_back(paused ? "pause" : "resume"); };
    CanvasBlocker::OnCanvasLocked() += [&](bool locked) { Calls.push_back(locked ? "locked" : "free"); };
    CanvasBlocker::OnClick() += Note("blocked");
    // The first tap pauses, the second repeats a state already reached and raises nothing, and the
    // toggle button resumes. Three taps therefore leave two calls.
    for (const char* button : {"Pause", "Pause", "Either"}) {
        Tap(NodeAt(button));
    }
    NodeAt("Blocker").SetActive(true);
    Step();
    // Taps the place and not the node, so the blocker lying over the button receives it: "blocked"
    // is noted and no further "pause".
    Tap(ScreenPoint(NodeAt("Pause")));
    NodeAt("Blocker").SetActive(false);
    EXPECT_THAT(Calls, ElementsAre("pause", "resume", "locked", "blocked", "free"));
}

TEST_F(ServiceUiTest, ThePausePanelMirrorsThePauseAndNeverLeavesItBehind) {
    BootDialogue("PausePanel", "ignore_application_pause: false");
    PressKey(KeyCode::Escape);
    Pass(0.3f);
    EXPECT_TRUE(PauseManager::IsPaused() && IsDialogueUp());
    Tap(Corner);
    Pass(0.3f);
    EXPECT_TRUE(!PauseManager::IsPaused() && IsDialogueGone());

    // Unlike a plain pause of the application, this one lasts after the return, because the panel
    // opened and holds it until the player closes it.
    Application::SetPaused(true);
    Application::SetPaused(false);
    Pass(0.3f);
    EXPECT_TRUE(PauseManager::IsPaused() && IsDialogueUp());
    ASSERT_TRUE(SwitchTo("B"));
    // The scene was left with the pause on. The switch must release it, and the old panel must no
    // longer answer the key, or this press would pause scene B.
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(PauseManager::IsPaused());
}

}  // namespace
}  // namespace zrq
