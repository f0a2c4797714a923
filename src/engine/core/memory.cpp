#include "engine/core/memory.h"

#include <new>

#include <malloc.h>

namespace engine {
namespace {

/// Blocks come in steps of this many bytes, up to `Steps` of them; bigger ones are the heap's.
constexpr std::size_t Step = 64;
constexpr std::size_t Steps = 16;

/// A kept block holds the link to the next kept block of its size.
struct Kept {
    Kept* next;
};

/// The kept blocks of each size. Static and never freed, so they are still held at exit.
constinit Kept* kept[Steps + 1] = {};

std::size_t StepsOf(std::size_t size) {
    return (size + Step - 1) / Step;
}

}  // namespace

void ReturnFreedMemory() {
    // The kept blocks go first, or they would hold the pages that they lie on.
    for (Kept*& first : kept) {
        while (Kept* block = first) {
            first = block->next;
            ::operator delete(block);
        }
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void* TakeBlock(std::size_t size) {
    const std::size_t steps = StepsOf(size);
    if (!KeepsBlocks || steps == 0 || steps > Steps) return ::operator new(size);
    if (Kept* block = kept[steps]) {
        kept[steps] = block->next;
        return block;
    }
    return ::operator new(steps* Step);
}

void GiveBackBlock(void* block, std::size_t size) noexcept {
    const std::size_t steps = StepsOf(size);
    if (!block) return;
    if (!KeepsBlocks || steps == 0 || steps > Steps) return ::operator delete(block);
    kept[steps] = new (block) Kept{kept[steps]};
}

}  // namespace engine
