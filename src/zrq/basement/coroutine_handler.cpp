/*
 * Runs routines on one of two hosts: the agent, or a component on a node made on demand. The
 * delayed calls turn their time into a wait instruction, which `Start` wraps together with the
 * callback in the `Wait` routine and starts on the chosen host. An `Invoke` shorter than the
 * current frame skips this and goes to `NextFrameCall`.
 */
#include "zrq/basement/coroutine_handler.h"

#include "engine/timing/time.h"
#include "zrq/basement/next_frame_call.h"
#include "zrq/basement/utils.h"

namespace zrq {

using namespace engine;

namespace {

struct State {
    Ref<CoroutineHandler::ForThisScene> coroutinesOnScene;
};

Ref<Component> Host(bool bindOnScene) {
    if (!bindOnScene) {
        CoroutineHandler::CheckAgent();
        return CoroutineHandler::agent();
    }
    auto& host = RunState<State>().coroutinesOnScene;
    // The reference reads as empty once the host is destroyed with its scene, so the next request
    // makes a new one.
    if (!host) {
        host = Node::Create("CoroutinesOnScene")->AddComponent<CoroutineHandler::ForThisScene>();
    }
    return host;
}

Wait Delay(float seconds, bool realtime) {
    return realtime ? CoroutineHandler::WaitRealtime(seconds) : Seconds(seconds);
}

void RequireCallback(const Action<>& callback) {
    if (callback == Action<>()) {
        throw std::invalid_argument("callback");
    }
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    // No agent wakes once the application is quitting.
    const auto host = Host(bindOnScene);
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle CoroutineHandler::Start(engine::Wait instruction, Action<> callback, bool bindOnScene, bool repeating) {
    return Start(Wait(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    // Reads the reference instead of calling `Host`, so that stopping does not create a host.
    if (const auto host = RunState<State>().coroutinesOnScene) {
        host->StopAllRoutines();
    }
}

// The parameters are taken by value because the routine outlives the call that made it.
Routine CoroutineHandler::Wait(engine::Wait instruction, Action<> callback, bool repeating) {
    do {
        // What is over already still takes a frame, or a repetition would never let the frame end.
        const engine::Wait wait = instruction.await_ready() ? NextFrame() : instruction;
        co_await wait;
        // A callback that throws is caught here, so it does not end a repetition.
        Utils::Try("CoroutineHandler", callback);
    } while (repeating && callback);
}

RoutineHandle DelayedCallHandler::DelayedCall(Action<> callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Delay(t, true), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Action<> callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Delay(t, false), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::Invoke(Action<> callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // With a frame of 0.016 s, a time of 0.01, zero or less is queued for the next frame and the
    // handle is empty; 0.02 starts a routine. `undestroyable` has no effect on the queued call.
    if (time < Time::Delta()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Action<> callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    if (repeat_rate <= 0) {
        throw std::invalid_argument("repeat_rate: cannot be zero");
    }
    // The wait comes before the callback: a rate of 2 calls at about 2, 4 and 6 seconds, not at
    // once.
    return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

}  // namespace zrq
