/*
 * Checks packShelves from both ends: sixty mixed rectangles that must fit without touching, then
 * empty, too wide and exactly fitting ones.
 */
#include "ShelfPacker.hpp"

#include <gtest/gtest.h>

namespace {

using fontbaker::packShelves;
using fontbaker::Size;

// Grows each rectangle by the spacing. Width 5 at x = 0 and a neighbour at x = 6 with spacing 1 do
// not overlap, as 6 < 6 is false.
bool overlap(Size a, fontbaker::Placement pa, Size b, fontbaker::Placement pb, int spacing) {
    return pa.x < pb.x + b.width + spacing && pb.x < pa.x + a.width + spacing && pa.y < pb.y + b.height + spacing &&
           pb.y < pa.y + a.height + spacing;
}

TEST(ShelfPackerTest, KeepsEveryRectangleInsideThePageAndApartFromTheOthers) {
    std::vector<Size> sizes;
    // Widths run from 5 to 17 and heights from 8 to 18.
    for (int i = 0; i < 60; ++i) sizes.push_back({5 + (i * 7) % 13, 8 + (i * 5) % 11});
    const auto packing = packShelves(sizes, 64, 1);
    ASSERT_TRUE(packing.fits);
    int bottom = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto p = packing.places[i];
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + sizes[i].width, 64) << "rectangle " << i;
        bottom = std::max(bottom, p.y + sizes[i].height);
        for (std::size_t j = i + 1; j < sizes.size(); ++j)
            EXPECT_FALSE(overlap(sizes[i], p, sizes[j], packing.places[j], 1)) << i << " and " << j;
    }
    EXPECT_EQ(packing.height, bottom);
}

TEST(ShelfPackerTest, EmptyAndTooWideRectangles) {
    const auto packing = packShelves({{0, 0}, {10, 10}, {100, 4}}, 64, 1);
    EXPECT_FALSE(packing.fits) << "a rectangle wider than the page";
    EXPECT_EQ(packing.height, 10) << "a space takes no room";

    EXPECT_EQ(packShelves({}, 64, 1).height, 0);
    // The three stand at 0, 22 and 44 and end exactly at 64, so no spacing is needed after the
    // last; the next row starts at 5 + 2 = 7.
    const auto row = packShelves({{20, 5}, {20, 5}, {20, 5}, {20, 5}}, 64, 2);
    EXPECT_EQ(row.places[3].x, 0) << "three fit a row of 64 with their spacing, the fourth starts the next";
    EXPECT_EQ(row.places[3].y, 7);
}

}  // namespace
