/*
 * Exercises the packing functions with generated item lists and checks the pages they return. Most
 * layout tests check rules such as bounds, spacing and page counts, so a packer that arranges
 * items differently can still pass, while a few small cases pin exact page sizes. The helpers at
 * the top build uniquely named items and check a whole page, and each test feeds them its own
 * table or calls. Page splitting is checked through a map from sprite name to page index, and
 * trimming through small pictures drawn as text.
 */
#include "Packer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace atlaspacker {
namespace {

// Appends 0 to count - 1 to the prefix, so numbered("carre", 3, 17, 17) gives carre0, carre1 and
// carre2. The names must differ because pack throws on a repeated one.
std::vector<Item> numbered(const std::string& prefix, int count, int w, int h) {
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) items.push_back({prefix + std::to_string(i), w, h});
    return items;
}

// Joins the lists in the order given without looking for repeated names, so the parts need
// different prefixes.
std::vector<Item> concat(std::vector<std::vector<Item>> parts) {
    std::vector<Item> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every item once, at its size, inside the page with the padding kept along the edges and
// between any two items.
void expectSoundLayout(const std::vector<Item>& items, const Page& page, int padding) {
    // An ASSERT returns from the function it stands in, which is why this helper must return void.
    // With unique item names, equal counts plus the lookup below also rule out extra placements.
    ASSERT_EQ(page.placements.size(), items.size());
    EXPECT_TRUE(std::is_sorted(page.placements.begin(), page.placements.end(),
                               [](const Placement& a, const Placement& b) { return a.name < b.name; }));
    for (const Item& item : items) {
        const auto p = std::find_if(page.placements.begin(), page.placements.end(),
                                    [&](const Placement& q) { return q.name == item.name; });
        // Has to be an ASSERT: the lines below dereference p, which must not be the end iterator.
        ASSERT_NE(p, page.placements.end()) << item.name;
        // Width and height are compared separately, so a 300 × 12 strip turned to 12 × 300 would
        // fail.
        EXPECT_EQ(p->width, item.width) << item.name;
        EXPECT_EQ(p->height, item.height) << item.name;
        EXPECT_GE(p->x, padding) << item.name;
        EXPECT_GE(p->y, padding) << item.name;
        // The padding counts on both edges: an item 37 wide with padding 2 needs a page at least
        // 41 wide.
        EXPECT_LE(p->x + p->width + padding, page.width) << item.name;
        EXPECT_LE(p->y + p->height + padding, page.height) << item.name;
    }
    for (std::size_t i = 0; i < page.placements.size(); ++i) {
        for (std::size_t j = i + 1; j < page.placements.size(); ++j) {
            const Placement& a = page.placements[i];
            const Placement& b = page.placements[j];
            // A gap on one axis is enough. With padding 2, an 80-wide item at x 2 lets its
            // neighbour start at x 84 or later, whatever their heights; closer than that, they
            // must be apart vertically.
            const bool apart = a.x + a.width + padding <= b.x || b.x + b.width + padding <= a.x ||
                               a.y + a.height + padding <= b.y || b.y + b.height + padding <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " are closer than the padding";
        }
    }
}

struct LayoutCase {
    const char* label;
    std::vector<Item> items;
    int padding;
};

TEST(PackerTest, LaysOutEverySetInsideThePageWithPaddingBetweenItems) {
    const std::vector<LayoutCase> cases = {
        {"one item", {{"seul", 37, 11}}, 2},
        {"menu-like",
         concat({numbered("icone_", 19, 80, 80),
                 {{"titre", 620, 190}},
                 {{"bouton", 460, 130}, {"boutonAppuye", 460, 130}},
                 {{"retour", 96, 96}, {"options", 140, 140}, {"fleche", 40, 28}}}),
         2},
        {"mixed strips",
         concat({numbered("large", 5, 300, 12), numbered("haut", 5, 12, 300), numbered("carre", 30, 17, 17)}), 1},
        {"no padding", numbered("carre", 9, 50, 50), 0},
        {"odd sizes", {{"a", 1, 1}, {"b", 255, 3}, {"c", 3, 255}, {"d", 129, 129}, {"e", 64, 65}}, 2},
    };
    for (const LayoutCase& c : cases) {
        // The checks fail inside the shared helper, so the label is what tells which case broke.
        SCOPED_TRACE(c.label);
        expectSoundLayout(c.items, pack(c.items, c.padding), c.padding);
    }
}

TEST(PackerTest, GivesTheSameLayoutWhateverTheOrderOfTheItems) {
    std::vector<Item> items =
        concat({numbered("icone_", 19, 80, 80), numbered("barre", 4, 200, 30), {{"titre", 620, 190}, {"point", 3, 3}}});
    const Page reference = pack(items, 2);
    // The fixed seed repeats the same orders from run to run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 shuffle(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(items.begin(), items.end(), shuffle);
        const Page page = pack(items, 2);
        EXPECT_EQ(page.width, reference.width);
        EXPECT_EQ(page.height, reference.height);
        // Comparing by index works because placements come back sorted by name, not in the order
        // of the items.
        for (std::size_t i = 0; i < page.placements.size(); ++i) {
            EXPECT_EQ(page.placements[i].name, reference.placements[i].name);
            EXPECT_EQ(page.placements[i].x, reference.placements[i].x);
            EXPECT_EQ(page.placements[i].y, reference.placements[i].y);
        }
    }
}

TEST(PackerTest, FillsRowsWithoutWastingRoom) {
    // Sixteen 32-pixel squares tile a 128 × 128 page exactly.
    const Page page = pack(numbered("carre", 16, 32, 32), 0);
    EXPECT_EQ(page.width, 128);
    EXPECT_EQ(page.height, 128);
    // Short items drop into the gap beside a tall one rather than opening a new row.
    const Page beside = *packInWidth({{"haut", 64, 128}, {"a", 64, 64}, {"b", 64, 64}}, 128, 0);
    // The tall item fills the left 64 columns and the two squares stack beside it, 64 + 64 = 128;
    // a new row would make the page higher.
    EXPECT_EQ(beside.height, 128);
}

TEST(PackerTest, RefusesWhatCannotBePacked) {
    EXPECT_THROW(pack({{"a", 10, 10}, {"a", 5, 5}}, 2), std::invalid_argument);
    EXPECT_THROW(pack({{"vide", 0, 10}}, 2), std::invalid_argument);
    EXPECT_THROW(pack({{"a", 10, 10}}, -1), std::invalid_argument);
    EXPECT_THROW(pack({{"geant", 100, 10}}, 2, 64), std::invalid_argument);
    // Five squares cover 5 × 1024 = 5120 pixels, more than the 4096 of a 64 × 64 page, though each
    // would fit alone.
    EXPECT_THROW(pack(numbered("carre", 5, 32, 32), 0, 64), std::invalid_argument);
    // A width that is too small gives an empty optional, not an exception: 120 plus padding 2 on
    // both sides needs 124.
    EXPECT_FALSE(packInWidth({{"large", 120, 10}}, 120, 2).has_value());
    const Page none = pack({}, 2);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_TRUE(none.placements.empty());
}

// The page that holds each sprite, by name; every sprite on exactly one page.
std::map<std::string, std::size_t> pageOfEachSprite(const std::vector<Page>& pages) {
    // emplace leaves an existing entry alone and returns false in second, so a repeated name is
    // reported and keeps its first page.
    std::map<std::string, std::size_t> pageOf;
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (const Placement& p : pages[i].placements)
            EXPECT_TRUE(pageOf.emplace(p.name, i).second) << p.name << " is on two pages";
    return pageOf;
}

std::vector<Item> states(const std::string& object, int count, int w, int h) {
    return numbered(object + "_etat", count, w, h);
}

// A page holds 4 × 4 = 16 squares. Two objects of 8 share one, two of 12 make 24 and need two, and
// three of 12 need three because no two fit together. In the last case cible1 and cible10 fill 12
// places, leaving too few for the 12 of cible2.
TEST(PackerTest, SplitsWhatDoesNotFitOnePageKeepingEachObjectOnOnePage) {
    struct Case {
        const char* label;
        std::vector<Item> items;
        std::size_t pages;
    };
    // On 256 × 256 pages with no padding, four 64-pixel squares take a quarter of a page.
    const std::vector<Case> cases = {
        {"fits one page", concat({states("a", 8, 64, 64), states("b", 8, 64, 64)}), 1},
        {"two pages", concat({states("a", 12, 64, 64), states("b", 12, 64, 64)}), 2},
        {"three pages", concat({states("a", 12, 64, 64), states("b", 12, 64, 64), states("c", 12, 64, 64)}), 3},
        {"names that begin with another stay together",
         concat({states("cible1", 6, 64, 64), states("cible10", 6, 64, 64), states("cible2", 12, 64, 64)}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<Page> pages = packOnPages(c.items, 0, 256, 3);
        ASSERT_EQ(pages.size(), c.pages);
        for (const Page& page : pages) {
            EXPECT_LE(page.width, 256);
            EXPECT_LE(page.height, 256);
        }
        const auto pageOf = pageOfEachSprite(pages);
        // Stops before the lookups below, since at throws on a missing name.
        ASSERT_EQ(pageOf.size(), c.items.size());
        for (const Item& item : c.items) {
            const std::string object = objectOf(item.name);
            EXPECT_EQ(pageOf.at(item.name), pageOf.at(object + "_etat0")) << item.name;
            // No earlier page holds a picture that the object's name begins.
            for (const auto& [name, page] : pageOf) {
                // rfind from position 0 is a prefix test: for cible1 it also matches
                // cible10_etat0, which therefore may not sit on an earlier page than cible1.
                if (name.rfind(object, 0) == 0) {
                    EXPECT_GE(page, pageOf.at(item.name)) << name;
                }
            }
        }
    }
}

TEST(PackerTest, RefusesToSplitBeyondThePagesOrInsideAnObject) {
    // One object bigger than a page cannot be split.
    EXPECT_THROW(packOnPages(states("geant", 20, 64, 64), 0, 256, 3), std::invalid_argument);
    // Four full pages with three allowed.
    EXPECT_THROW(packOnPages(concat({states("a", 16, 64, 64), states("b", 16, 64, 64), states("c", 16, 64, 64),
                                     states("d", 16, 64, 64)}),
                             0, 256, 3),
                 std::invalid_argument);
    // No items means no pages at all, whereas pack returns a single page of size 0 × 0.
    EXPECT_TRUE(packOnPages({}, 2, 256, 3).empty());
}

TEST(PackerTest, TrimsToTheOpaquePixels) {
    struct Case {
        const char* label;
        std::vector<const char*> rows;  // '#' opaque, '.' transparent
        Box expected;
    };
    // In the second case the opaque pixels are (1,1) and (2,2), so the box starts at 1,1 and
    // measures 2 × 2. A fully transparent picture still yields 1 × 1, a size pack accepts, where a
    // zero width is refused.
    const std::vector<Case> cases = {
        {"all opaque", {"##", "##"}, {0, 0, 2, 2}},
        {"margins all round", {"....", ".#..", "..#.", "...."}, {1, 1, 2, 2}},
        {"one corner pixel", {"...", "...", "..#"}, {2, 2, 1, 1}},
        {"fully transparent keeps one pixel", {"...", "..."}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int h = static_cast<int>(c.rows.size());
        // The width comes from the first row, so the rows of a case must be equally long.
        const int w = static_cast<int>(std::string(c.rows[0]).size());
        const Box b = opaqueBounds(w, h, [&](int x, int y) { return c.rows[y][x] == '#' ? 255 : 0; });
        EXPECT_EQ(b.x, c.expected.x);
        EXPECT_EQ(b.y, c.expected.y);
        EXPECT_EQ(b.width, c.expected.width);
        EXPECT_EQ(b.height, c.expected.height);
    }
}

}  // namespace
}  // namespace atlaspacker
