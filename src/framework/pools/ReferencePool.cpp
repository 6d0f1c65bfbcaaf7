/*
 * Recycles small memory blocks through one linked list per size class, with the link stored inside
 * the released block itself. A block must be released with the size it was acquired with, because
 * the size picks the list.
 */
#include "framework/pools/ReferencePool.h"

#include <array>
#include <new>
#include <utility>

namespace Orbek {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t Granularity = alignof(std::max_align_t);

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t LargestPooledSize = 0; // reused memory would hide a use after release from the sanitizer
#else
constexpr std::size_t LargestPooledSize = 1024;
#endif

// Rounds up: with a granularity of 16, sizes 1 to 16 give class 1 and 17 gives class 2.
constexpr std::size_t SizeClass(std::size_t size) {
    return (size + Granularity - 1) / Granularity;
}

std::array<FreeBlock*, SizeClass(LargestPooledSize) + 1> freeLists{};

} // namespace

void* ReferencePool::Acquire(std::size_t size) {
    if (size > LargestPooledSize) {
        return ::operator new(size);
    }
    FreeBlock*& head = freeLists[SizeClass(size)];
    // A new block gets the full size of its class, so it can later serve any request of that
    // class.
    return head ? std::exchange(head, head->next) : ::operator new(SizeClass(size) * Granularity);
}

void ReferencePool::Release(void* memory, std::size_t size) noexcept {
    if (size > LargestPooledSize) {
        ::operator delete(memory);
        return;
    }
    FreeBlock*& head = freeLists[SizeClass(size)];
    head = new (memory) FreeBlock{head};
}

void ReferencePool::ClearAll() {
    for (FreeBlock*& head : freeLists) {
        while (head) {
            ::operator delete(std::exchange(head, head->next));
        }
    }
}

} // namespace Orbek
