#include "engine/Recycler.hpp"

#include <array>

namespace engine {

namespace {

// Sizes by steps of this many bytes, so that every block keeps the system's alignment.
constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kSizes = Recycler::kLargest / kStep;

// A kept block holds the link to the next kept block of its size.
struct Kept {
    Kept* next;
};

struct Lists {
    std::array<Kept*, kSizes> heads{};
    std::size_t inUse = 0;
    std::size_t kept = 0;
};

Lists& lists() {
    static Lists l;
    return l;
}

std::size_t sizeClass(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }

}  // namespace

// Under AddressSanitizer every block goes back to the system, which then tells a block used after
// it was freed.
#if defined(__SANITIZE_ADDRESS__)
#define RECYCLER_PASSES_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RECYCLER_PASSES_THROUGH 1
#endif
#endif
#ifdef RECYCLER_PASSES_THROUGH
constexpr bool kPassesThrough = true;
#else
constexpr bool kPassesThrough = false;
#endif

void* Recycler::take(std::size_t bytes) {
    if (bytes > kLargest || kPassesThrough) {
        if (bytes <= kLargest) ++lists().inUse;
        return ::operator new(bytes);
    }
    Lists& l = lists();
    Kept*& head = l.heads[sizeClass(bytes)];
    ++l.inUse;
    if (Kept* block = head) {
        head = block->next;
        --l.kept;
        return block;
    }
    return ::operator new((sizeClass(bytes) + 1) * kStep);
}

void Recycler::give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kLargest || kPassesThrough) {
        if (bytes <= kLargest) --lists().inUse;
        ::operator delete(block);
        return;
    }
    Lists& l = lists();
    Kept*& head = l.heads[sizeClass(bytes)];
    head = ::new (block) Kept{head};
    --l.inUse;
    ++l.kept;
}

void Recycler::reserve(std::size_t blocksOfEachSize) {
    if (kPassesThrough) return;
    Lists& l = lists();
    for (std::size_t size = 0; size < kSizes; ++size) {
        std::size_t kept = 0;
        for (const Kept* k = l.heads[size]; k; k = k->next) ++kept;
        for (; kept < blocksOfEachSize; ++kept) {
            Kept*& head = l.heads[size];
            head = ::new (::operator new((size + 1) * kStep)) Kept{head};
            ++l.kept;
        }
    }
}

std::size_t Recycler::inUse() { return lists().inUse; }
std::size_t Recycler::kept() { return lists().kept; }

}  // namespace engine
