#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "audio/GameAudio.h"
#include "support/game/TestGame.h"
#include "support/rules/Kitchens.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of this test program. Kept out of line, so that the compiler never sees `free` meet `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Sorting asks for its scratch room this way; left to the sanitizer, it would be freed by the wrong hand.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace lumora {
namespace {

// It runs every frame, over a record with staff, protests and food in every state.
TEST(StateSounds, LookingAtAnUnchangedKitchenAllocatesNothing) {
    test::TestGame play;
    play.Resume(GameAfterPoisoning());
    for (const EmployeeTask role : {EmployeeTask::Cooking, EmployeeTask::Delivery}) {
        ASSERT_TRUE(play.Sim().HireEmployee(role));
    }
    ASSERT_FALSE(play.State().schoolProtests.empty());
    GameAudio& audio = *play.Game().Audio();
    audio.ObserveState();

    const long before = allocations.load();
    for (int look = 0; look < 10; ++look) audio.ObserveState();
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace lumora
