#pragma once

#include "zrq/basement/agent_object.h"

namespace zrq {

/// Hosts routines for code that is no component. With `bindOnScene` they end with the current scene; without, they
/// survive scene loads.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    /// The host that belongs to the current scene.
    class ForThisScene : public Component {
        BOOST_DESCRIBE_CLASS(ForThisScene, (Component), (), (), ())
    };

    using Component::Start;
    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    /// Calls back after the instruction, which may be the handle of another routine.
    static RoutineHandle Start(engine::Wait instruction, Action<> callback, bool bindOnScene = false,
                               bool repeating = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    static void Stop(const RoutineHandle& routine) { routine.Stop(); }
    static void StopAllOnScene();

    /// Waits for the instruction and calls back; if `repeating`, again and again while the callback's owner lives.
    static Routine Wait(engine::Wait instruction, Action<> callback, bool repeating);
    static Routine InstructionCallback(engine::Wait instruction, Action<> callback, bool repeating = false) {
        return Wait(std::move(instruction), std::move(callback), repeating);
    }
    static engine::Wait WaitRealtime(float delay) { return engine::RealSeconds(delay); }

    BOOST_DESCRIBE_CLASS(CoroutineHandler, (Component), (), (), ())
};

/// Calls after a delay in seconds. They end with the current scene unless `undestroyable`.
class DelayedCallHandler {
public:
    /// In real time.
    static RoutineHandle DelayedCall(Action<> callback, float t, bool undestroyable = false);
    static RoutineHandle DelayedCallScaled(Action<> callback, float t, bool undestroyable = false);
    static void StopDelayedCall(const RoutineHandle& call) { CoroutineHandler::Stop(call); }

    /// A time shorter than this frame goes through `NextFrameCall` and can't be stopped.
    /// Throws `std::invalid_argument` without a callback.
    static RoutineHandle Invoke(Action<> callback, float time, bool realtime = false, bool undestroyable = false);
    /// Throws `std::invalid_argument` without a callback or a positive rate.
    static RoutineHandle InvokeRepeating(Action<> callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);
};

class CoroutineExtensions {
public:
    static void Kill(const RoutineHandle& routine) { CoroutineHandler::Stop(routine); }
    /// Calls `complete` once `target` has ended.
    static RoutineHandle OnComplete(const RoutineHandle& target, Action<> complete, bool bindOnScene = false) {
        return CoroutineHandler::Start(target, std::move(complete), bindOnScene);
    }
};

class DestroyWithDelay : public Component {
public:
    /// Destroys the node after `seconds`. Nothing calls it by itself.
    void OnStart() { engine::Destroy(GetNode(), seconds); }

    float seconds = 3;

    BOOST_DESCRIBE_CLASS(DestroyWithDelay, (Component), (seconds, OnStart), (), ())
};

}  // namespace zrq
