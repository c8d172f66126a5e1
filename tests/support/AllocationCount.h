#pragma once

// Replaces the global allocator of the test program that includes this, to count its allocations. Include it in
// one source file of a program only.

#include <cstdlib>
#include <new>

namespace lumora::test {

/// Allocations made so far by the calling thread. The graphics driver's and the sound device's own threads allocate
/// whenever they like, so counting them would make a steady frame look as if it allocated.
inline thread_local long allocations = 0;

}  // namespace lumora::test

// Kept out of line, so that the compiler never sees `free` meet `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++lumora::test::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Sorting asks for its scratch room this way; left to the sanitizer, it would be freed by the wrong hand.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++lumora::test::allocations;
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
