#include <numeric>
#include <thread>

#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/application_event_agent.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/core/key_listener.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace testing;

void Throw() {
    throw std::runtime_error("broken");
}

struct Counter : Object {
    void Count() { ++Calls; }
    int Calls = 0;
};

/// Without the framework's start routines, so that no agent exists yet.
class Basement : public support::FrameworkTest {
protected:
    Basement() {
        Settings.Register = {};
        BootInto("A");
    }

    void LoadScene(const std::string& name) {
        SceneManager::Load(name);
        Step();
    }
};

struct Agent : AgentObject<Agent> {};

TEST_F(Basement, AnAgentIsMadeOnceAndLastsUntilItIsDestroyed) {
    Agent::CheckAgent();
    const auto first = Agent::agent();
    Agent::CheckAgent();
    const auto other = Node::Create("Other");
    EXPECT_FALSE(other->AddComponent<Agent>());
    EXPECT_TRUE(other);

    Agent::Destroy(ServiceContainer::gameObject());
    EXPECT_THAT(TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));
    LoadScene("B");
    EXPECT_THAT(ServiceContainer::gameObject().GetComponents<Agent>(), ElementsAre(first));

    Agent::Destroy(first);
    Step();
    EXPECT_FALSE(Agent::CheckUIAgent("Missing", true));
    EXPECT_EQ(LinesWith("Agent: there is no template 'Missing'"), 1);
    Agent::CheckAgent();
    EXPECT_TRUE(Agent::agent());
}

TEST_F(Basement, ApplicationEventsReachTheirListenersAndQuittingSaves) {
    ApplicationEventAgent::OnPause() += [&](bool paused) { Calls.push_back(paused ? "pause" : "resume"); };
    ApplicationEventAgent::OnFocus() += [&](bool) { Calls.push_back("focus"); };
    ApplicationEventAgent::OnQuit() += [] { Preferences::SetInt("last", 7); };
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(false);
    EXPECT_THAT(Calls, ElementsAre("pause", "resume", "focus"));
    Boot();
    EXPECT_EQ(Preferences::GetInt("last"), 7);
}

TEST_F(Basement, ASafeEventKeepsListenersOnceAndDropsTheFaultyAndTheDead) {
    auto dying = std::make_unique<Counter>();
    Counter counter;
    SafeEvent<Action<>> event;
    event += Note("first");
    event += &Throw;
    event += {dying.get(), &Counter::Count};
    event += {&counter, &Counter::Count};
    event += {&counter, &Counter::Count};
    dying.reset();
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(counter.Calls, 2);
    EXPECT_EQ(event.Count(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("SafeEvent runtime_error - broken"));
}

TEST_F(Basement, ASafeEventMayChangeWhileItIsRaised) {
    auto event = std::make_unique<SafeEvent<Action<>>>();
    const auto removed = Note("removed");
    *event += [&] {
        *event -= removed;
        *event += Note("added");
    };
    *event += removed;
    *event += [&] { event.reset(); };
    event->Invoke();
    EXPECT_THAT(TakeCalls(), ElementsAre("added"));

    SafeEvent<Action<>> once(Note("once"));
    once += [&] { once += Note("later"); };
    once.InvokeAndClear();
    once.Invoke();
    EXPECT_THAT(Calls, ElementsAre("once", "later"));
}

TEST_F(Basement, QueuedActionsRunInOrderAndWhatTheyAddWaitsAFrame) {
    auto dying = std::make_unique<Counter>();
    Counter one, two;
    NextFrameCall::Add([&] { NextFrameCall::Add(Note("nested")); });
    NextFrameCall::Add(Note("first"));
    NextFrameCall::Add(&Throw);
    NextFrameCall::Add({dying.get(), &Counter::Count});
    MainThreadDispatcher::Enqueue(Note("last"));
    NextFrameCall::Add({});
    for (Counter* counter : {&one, &two, &one}) {
        NextFrameCall::AddOneTimeCall({counter, &Counter::Count});
    }
    dying.reset();
    EXPECT_TRUE(NextFrameCall::Contains({&one, &Counter::Count}));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "last"));
    EXPECT_THAT(TakeErrors(), ElementsAre("NextFrameCall Add empty Action", "NextFramecall runtime_error - broken"));
    Step();
    EXPECT_THAT(Calls, ElementsAre("nested"));
    EXPECT_EQ(one.Calls, 1);
    EXPECT_EQ(two.Calls, 1);

    DestroyImmediate(NextFrameCall::agent());
    NextFrameCall::Add({&two, &Counter::Count});
    Step();
    EXPECT_EQ(two.Calls, 2) << "a destroyed agent is made anew";
}

TEST_F(Basement, TheQueueIsFedFromSeveralThreads) {
    std::jthread([&] { NextFrameCall::Add(Note("early")); }).join();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("NextFrameCall ")));
    EXPECT_THAT(Calls, IsEmpty()) << "only the main thread makes the agent";
    NextFrameCall::CheckAgent();

    constexpr int each = 500;
    std::vector<std::vector<int>> seen(4);
    std::atomic<std::size_t> finished = 0;
    std::vector<std::jthread> threads;
    for (auto& list : seen) {
        threads.emplace_back([&] {
            for (int i = 0; i < each; ++i) {
                NextFrameCall::Add([&list, i] { list.push_back(IsMainThread() ? i : -1); });
            }
            ++finished;
        });
    }
    while (finished < seen.size()) {
        Step();
    }
    Step();
    std::vector<int> inOrder(each);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_THAT(seen, Each(inOrder));
    EXPECT_THAT(Calls, ElementsAre("early"));
}

TEST_F(Basement, DelayedCallsFollowTheirClockAndTheirHost) {
    EXPECT_FALSE(DelayedCallHandler::Invoke(Note("at once"), 0).IsRunning());
    Time::SetScale(0);
    const auto real = DelayedCallHandler::Invoke(Note("real"), 1, true);
    CoroutineExtensions::OnComplete(real, Note("after real"));
    DelayedCallHandler::DelayedCallScaled(Note("kept"), 1, true);
    DelayedCallHandler::DelayedCallScaled(Note("with the scene"), 1);
    DelayedCallHandler::StopDelayedCall(DelayedCallHandler::DelayedCall(Note("stopped"), 0.5f));
    Pass(0.9f);
    EXPECT_THAT(TakeCalls(), ElementsAre("at once"));
    Pass(0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("real", "after real"));

    Time::SetScale(1);
    LoadScene("B");
    DelayedCallHandler::DelayedCall(Note("new scene"), 0.5f);
    Pass(2);
    EXPECT_THAT(Calls, ElementsAre("new scene", "kept"));
}

TEST_F(Basement, ARepetitionOutlivesFailuresButNotItsOwner) {
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(&Throw, 0), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::Invoke({}, 1), std::invalid_argument);

    auto owner = std::make_unique<Counter>();
    const auto repetition = DelayedCallHandler::InvokeRepeating({owner.get(), &Throw}, 0.5f);
    Pass(1.1f);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each("CoroutineHandler runtime_error - broken")));
    owner.reset();
    Pass(0.6f);
    EXPECT_FALSE(repetition.IsRunning());

    CoroutineHandler::Start(repetition, Note("frame"), true, true);
    Step(3);
    CoroutineHandler::StopAllOnScene();
    Step();
    EXPECT_THAT(Calls, SizeIs(3)) << "a wait that is over already repeats once a frame";
}

TEST_F(Basement, AStoredTimeIsSavedAndRunsOutStrictlyAfterTheDelay) {
    Utils::SetCurrentTimeToPref("when");
    Step();
    EXPECT_TRUE(std::filesystem::exists(Preferences::File()));
    Utils::SetCurrentTimeToPref("when");
    EXPECT_FALSE(Utils::HasTimePassed("when", 0, true));

    *Engine::Settings().StartDate += std::chrono::days(1);
    EXPECT_FALSE(Utils::HasTimePassed("when", 1, true));
    Step();
    EXPECT_TRUE(Utils::HasTimePassed("when", 1, false));

    for (const char* text : {"", "soon", "12x", "99999999999999999999"}) {
        Preferences::SetString("when", text);
        EXPECT_TRUE(Utils::HasTimePassed("when", 1, true)) << text;
        EXPECT_FALSE(Utils::HasTimePassed("when", 1, false)) << text;
    }
}

TEST(Utils, ReadsAndWritesText) {
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;&#x27;b &amp; &#1"), "ab &amp; &#1");
    EXPECT_EQ(Utils::ToEnum("rUSSIAN", Language::None), Language::Russian);
    EXPECT_EQ(Utils::ToEnum("Russia", Language::English), Language::English);
    EXPECT_EQ(Utils::ConvertToString(Utils::CopyAndAddToEnd<int>({4}, 5)), "Length = 2\n0:\t4\n1:\t5\n");
}

TEST_F(Basement, TheAdvertisementFlagIsRaisedOnEverySetButMutingOnlyOnAChange) {
    AdsInterop::OnFullscreenAdVisibilityChanged() += [&](bool) { Calls.push_back("ad"); };
    AdsInterop::OnMuteSoundsChanged() += [&](bool) { Calls.push_back("mute"); };
    for (int i = 0; i < 2; ++i) {
        AdsInterop::SetFullscreenAdVisible(false);
        AdsInterop::SetMuteSounds(true);
    }
    EXPECT_THAT(Calls, ElementsAre("ad", "mute", "ad"));
}

using Keys = support::FrameworkTest;

TEST_F(Keys, OnlyWatchedKeysAreReportedAndNeverDuringASwitch) {
    BootInto("A");
    std::vector<KeyCode> heard;
    const auto press = [&] {
        Input::QueueKey(KeyCode::Escape);
        Input::QueueKey(KeyCode::F12);
        Step();
        return std::exchange(heard, {});
    };
    KeyListener::OnKeyPressed() += [&](KeyCode key) { heard.push_back(key); };
    EXPECT_THAT(press(), ElementsAre(KeyCode::Escape));

    SceneLoaderBase::SwitchToScene("B");
    EXPECT_THAT(press(), IsEmpty());
    ASSERT_TRUE(FinishTransition());
    EXPECT_THAT(press(), ElementsAre(KeyCode::Escape));

    KeyListener::RemoveKey(KeyCode::Escape);
    EXPECT_FALSE(KeyListener::agent()->IsEnabled());
    KeyListener::AddKey(KeyCode::F12);
    EXPECT_THAT(press(), ElementsAre(KeyCode::F12));
}

}  // namespace
}  // namespace zrq
