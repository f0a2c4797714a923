#pragma once

#include <cstddef>

namespace engine {

/// Whether the address sanitiser runs the heap. g++ says so by a macro, clang only through
/// `__has_feature`.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitized = true;
#else
inline constexpr bool AddressSanitized = false;
#endif
#else
inline constexpr bool AddressSanitized = false;
#endif

/// Gives the system back the pages of the heap that nothing holds, wherever they lie. For when a
/// scene has gone: the next one would otherwise be laid around the holes of the last, and each
/// change of scene would leave the game larger.
void ReturnFreedMemory();

/// Small blocks for what is made and dropped many times a frame, such as routines. A block that is
/// given back is kept for the next one of about its size instead of going back to the heap, so a
/// steady game asks the heap for none; `ReturnFreedMemory` frees the kept ones. Main thread only.
/// `GiveBackBlock` takes the size that was asked for.
///
/// Under the address sanitiser none is kept, so that it sees every block freed and every use of
/// one after it was given back.
inline constexpr bool KeepsBlocks = !AddressSanitized;
void* TakeBlock(std::size_t size);
void GiveBackBlock(void* block, std::size_t size) noexcept;

/// Lets standard containers and `std::allocate_shared` take their memory from `TakeBlock`.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}

    T* allocate(std::size_t count) {
        // Blocks are aligned as the heap aligns them, and no more.
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(TakeBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        GiveBackBlock(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
