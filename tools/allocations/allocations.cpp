/*
 * Counts heap allocations by replacing the global `new` and `delete` with versions built on malloc
 * and free.
 */
#include "allocations/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> s_Allocations;

}  // namespace

std::size_t AllocationCount() {
    return s_Allocations;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++s_Allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Going through the nothrow form counts each request once, including one that fails.
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
