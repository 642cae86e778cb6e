// The counting operator new takes its memory from malloc and operator delete gives it back with
// free; GCC, seeing malloc inside operator new, takes every delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "counted_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};

} // namespace

std::uint64_t allocationsSoFar() { return allocations.load(); }

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
