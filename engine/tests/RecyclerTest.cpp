/*
 * Checks that the Recycler reuses freed blocks by size, and that objects, containers and shared
 * pointers return what they took. Tests compare addresses for reuse and the inUse count for
 * balance, as differences from a starting value because the count is shared by the whole process.
 */
#include "engine/Recycler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Recycler;

struct Petit : engine::Recycled {
    explicit Petit(int v) : valeur(v) {}
    // Being virtual, it lets a delete through Petit pass the real object's size to operator
    // delete.
    virtual ~Petit() = default;
    int valeur;
};
struct PlusGrand : Petit {
    PlusGrand() : Petit(2) {}
    // Makes the object far larger than Petit, so the two sizes cannot be confused.
    char reste[200] = {};
};

// Tells whether this build keeps freed blocks at all.
bool recycle() {
    void* bloc = Recycler::take(40);
    Recycler::give(bloc, 40);
    return Recycler::kept() > 0;
}

TEST(Recycler, AFreedBlockIsTheNextOneOfItsSizeAndObjectsAreFreedAtTheirOwnSize) {
    if (!recycle()) GTEST_SKIP() << "AddressSanitizer's build hands every block back to the system";
    void* a = Recycler::take(40);
    Recycler::give(a, 40);
    // 33 and 40 bytes round to the same block size, so the freed block serves again.
    EXPECT_EQ(Recycler::take(33), a) << "same step of sizes";
    Recycler::give(a, 33);
    void* autre = Recycler::take(100);
    EXPECT_NE(autre, a) << "another size";
    Recycler::give(autre, 100);

    // Deleted through its base, an object goes back at its own size.
    const std::size_t avant = Recycler::inUse();
    Petit* grand = new PlusGrand;
    EXPECT_EQ(Recycler::inUse(), avant + 1);
    delete grand;
    EXPECT_EQ(Recycler::inUse(), avant);
    PlusGrand* encore = new PlusGrand;
    EXPECT_EQ(static_cast<Petit*>(encore), grand);
    delete encore;
}

TEST(Recycler, ContainersAndSharedPointersLiveInItAndLargeBlocksPassThrough) {
    const std::size_t avant = Recycler::inUse();
    {
        std::vector<int, engine::RecyclingAllocator<int>> v;
        for (int i = 0; i < 100; ++i) v.push_back(i);
        auto partage = std::allocate_shared<Petit>(engine::RecyclingAllocator<Petit>{}, 7);
        EXPECT_EQ(partage->valeur, 7);
        EXPECT_EQ(v[99], 99);
        void* enorme = Recycler::take(Recycler::kLargest + 1);
        // Buffers the vector outgrew have gone back, and allocate_shared puts object and count in
        // one block.
        EXPECT_EQ(Recycler::inUse(), avant + 2) << "the vector's buffer and the shared block; not the large one";
        Recycler::give(enorme, Recycler::kLargest + 1);
    }
    EXPECT_EQ(Recycler::inUse(), avant);
}

}  // namespace
