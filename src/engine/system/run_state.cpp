/*
 * Keeps the list of per-run states behind `RunState<T>()`. `BeginRunState` opens the run,
 * `MakeRunState` fills a slot on first use and notes how to destroy it, and `EndRunState` empties
 * the slots for the next run.
 */
#include "engine/system/run_state.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine::detail {
namespace {

struct Entry {
    std::atomic<void*>* Slot;
    void (*Destroy)(void*);
};

// Recursive because `make` runs under it, and a constructor may ask for another state.
std::recursive_mutex g_Lock;
std::vector<Entry> g_Entries;
bool g_IsRunning = false;
std::thread::id g_MainThread;

}  // namespace

void* MakeRunState(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
    const std::lock_guard lock(g_Lock);
    if (!g_IsRunning) {
        throw std::logic_error("No engine is running.");
    }
    if (!slot) {
        slot = make();
        // Added after `make` returns, so a state first made by that constructor stands earlier in
        // the list and outlives this one.
        g_Entries.push_back({&slot, destroy});
    }
    return slot;
}

void BeginRunState() {
    const std::lock_guard lock(g_Lock);
    if (g_IsRunning) {
        throw std::logic_error("An engine is running already.");
    }
    g_IsRunning = true;
    g_MainThread = std::this_thread::get_id();
}

void EndRunState() {
    const std::lock_guard lock(g_Lock);
    // Newest first. A destructor may bring a state back, which then gets its turn again.
    while (!g_Entries.empty()) {
        const Entry entry = g_Entries.back();
        // Taken off before the destructor runs, since that may add entries of its own.
        g_Entries.pop_back();
        entry.Destroy(entry.Slot->exchange(nullptr));
    }
    g_IsRunning = false;
}

}  // namespace engine::detail

bool engine::IsMainThread() {
    return std::this_thread::get_id() == detail::g_MainThread;
}
