#pragma once

#include <cstddef>

namespace engine {

/// Gives the system back the pages of the heap that nothing holds, wherever they lie. For when a
/// scene has gone: the next one would otherwise be laid around the holes of the last, and each
/// change of scene would leave the game larger.
void ReturnFreedMemory();

/// Small blocks for what is made and dropped many times a frame, such as routines. A block that is
/// given back is kept for the next one of about its size instead of going back to the heap, so a
/// steady game asks the heap for none; `ReturnFreedMemory` frees the kept ones. Main thread only.
/// `GiveBackBlock` takes the size that was asked for.
void* TakeBlock(std::size_t size);
void GiveBackBlock(void* block, std::size_t size) noexcept;

/// Lets standard containers and `std::allocate_shared` take their memory from `TakeBlock`.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept {
        GiveBackBlock(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
