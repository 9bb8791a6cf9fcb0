#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Memory for the small objects that are made and dropped all the time while a game runs (states,
// timers, tweens, the control blocks and lists that hold them): a freed block is kept with the
// others of its size and given out again, so that once as many have been alive at once as ever
// will be, making one asks the system for nothing. Kept blocks are never handed back. Blocks of
// more than kLargest bytes come from the system each time. For the game's one thread.
class Recycler {
public:
    static constexpr std::size_t kLargest = 1024;

    static void* take(std::size_t bytes);
    static void give(void* block, std::size_t bytes) noexcept;
    // Keeps at least that many blocks of every size ready, made at once: the first objects of a
    // kind that a game makes only now and then (the first hit's, the first announcement's) then
    // find their memory made.
    static void reserve(std::size_t blocksOfEachSize);
    // Blocks handed out and not given back, and blocks kept for reuse: for tests.
    static std::size_t inUse();
    static std::size_t kept();
};

// A class deriving from this is made (by new, make_unique) in the recycler's memory.
struct Recycled {
    static void* operator new(std::size_t bytes) { return Recycler::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { Recycler::give(block, bytes); }
};

// For containers and shared pointers whose blocks come and go with the objects they serve.
template <class T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "the recycler's blocks are aligned for any scalar");
        return static_cast<T*>(Recycler::take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { Recycler::give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
