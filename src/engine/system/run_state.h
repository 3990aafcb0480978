#pragma once

#include <atomic>

namespace engine {
namespace detail {

/// Calls `make` unless the slot has been filled meanwhile, and empties the slot again when the run ends.
void* MakeRunState(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));

void BeginRunState();
void EndRunState();

}  // namespace detail

/// Whether the caller is on the thread that runs the engine, the only one that may touch nodes.
bool IsMainThread();

/// The one `T` of the running engine: made on first use, from any thread, and gone when the engine is.
/// Services keep what would otherwise be static here, so that nothing carries over from one run to the next.
template <class T>
T& RunState() {
    static std::atomic<void*> slot;
    void* state = slot.load(std::memory_order_acquire);
    if (!state) [[unlikely]] {
        state = detail::MakeRunState(
            slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(state);
}

}  // namespace engine
