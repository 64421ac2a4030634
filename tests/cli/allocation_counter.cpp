/*
 * Replaces global operator new and delete, counting each call to this operator new in an atomic
 * that allocations_so_far reads back.
 */
#include "allocation_counter.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1);
    // A zero size asks malloc for one byte, so success never returns null.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace platewise::testing {

long allocations_so_far() {
    return allocations.load();
}

} // namespace platewise::testing
