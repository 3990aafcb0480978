/*
 * Collects actions in a locked queue and runs them in the agent's next `Update`. That swaps the
 * queue with a buffer under the lock and runs the buffer outside it, so an action may add others,
 * which wait for the following `Update`. Only the main thread can make the agent, so an atomic
 * flag tells other threads whether there is one.
 */
#include "zrq/basement/next_frame_call.h"

#include <algorithm>
#include <mutex>

#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "zrq/basement/utils.h"

namespace zrq {

using namespace engine;

namespace {

constexpr std::size_t InitialCapacity = 8;

struct State {
    State() {
        queue.reserve(InitialCapacity);
        buffer.reserve(InitialCapacity);
    }

    // Takes no lock itself: the caller must hold it, and a `std::mutex` can't be locked twice by
    // one thread.
    bool Contains(const Action<>& action) const { return std::ranges::find(queue, action) != queue.end(); }

    std::mutex Lock;  ///< Guards the queue.
    std::vector<Action<>> queue;
    std::vector<Action<>> buffer;  ///< What runs in this frame.
    std::atomic<bool> pending = false;
    std::atomic<bool> HasAgent = false;  ///< For other threads, which may not follow a `Ref`.
};

void MakeAgent() {
    if (!IsMainThread()) {
        throw std::logic_error("Only the main thread can make the agent.");
    }
    NextFrameCall::CheckAgent();
}

void Queue(Action<> action, bool onlyOnce) {
    // Not `!action`: that looks up the owner, which only the main thread may.
    if (action == Action<>()) {
        Log::Error("NextFrameCall Add empty Action");
        return;
    }
    auto& state = RunState<State>();
    {
        const std::lock_guard lock(state.Lock);
        if (onlyOnce && state.Contains(action)) {
            return;
        }
        state.queue.push_back(std::move(action));
        // Set under the same lock as the push, so `Update` can't clear it for an action that it
        // did not take.
        state.pending = true;
    }
    // On another thread without an agent `MakeAgent` throws inside `Try`; the action stays queued
    // until there is an agent.
    if (!state.HasAgent) {
        Utils::Try("NextFrameCall", MakeAgent);
    }
}

}  // namespace

void NextFrameCall::Add(Action<> action) {
    Queue(std::move(action), false);
}

void NextFrameCall::AddOneTimeCall(Action<> action) {
    Queue(std::move(action), true);
}

bool NextFrameCall::Contains(const Action<>& action) {
    auto& state = RunState<State>();
    const std::lock_guard lock(state.Lock);
    return state.Contains(action);
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&Preferences::Save);
}

void NextFrameCall::Awake() {
    AgentObject::Awake();
    RunState<State>().HasAgent = true;
}

void NextFrameCall::OnDestroy() {
    // A duplicate that `Awake` destroys is not the agent and must leave the flag set for the one
    // that is.
    if (IsAgent()) {
        RunState<State>().HasAgent = false;
    }
}

void NextFrameCall::Update() {
    auto& state = RunState<State>();
    // Read without the lock, so a frame with nothing queued does no locking.
    if (!state.pending) {
        return;
    }
    {
        const std::lock_guard lock(state.Lock);
        state.buffer.swap(state.queue);
        state.pending = false;
    }
    for (const Action<>& action : state.buffer) {
        // Each action has its own `Try`, so one that throws does not hold back the rest.
        Utils::Try("NextFramecall", action);
    }
    // The buffer must be empty before the next swap, or these actions would return to the queue
    // and run again. Clearing keeps the capacity for reuse.
    state.buffer.clear();
}

}  // namespace zrq
