#pragma once

#include "zrq/basement/agent_object.h"

namespace zrq {

/// Runs actions on the main thread at its next update. Its static operations may be called from any thread, though
/// only the main one can make the agent.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(Action<> action);
    /// Unless an equal action is waiting.
    static void AddOneTimeCall(Action<> action);
    static bool Contains(const Action<>& action);
    /// Saves the preferences once, however often it is called in a frame.
    static void SavePrefs();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(NextFrameCall, (Component), (), (), ())
};

class MainThreadDispatcher : public NextFrameCall {
public:
    static void Enqueue(Action<> action) { Add(std::move(action)); }

    BOOST_DESCRIBE_CLASS(MainThreadDispatcher, (NextFrameCall), (), (), ())
};

}  // namespace zrq
