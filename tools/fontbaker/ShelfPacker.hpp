#pragma once

// Packs glyph rectangles into rows of a page of a given width: tallest first, left to right,
// a new row when one is full. Glyphs of one size are close in height, so rows waste little.

#include <algorithm>
#include <numeric>
#include <vector>

namespace fontbaker {

struct Size {
    int width = 0;
    int height = 0;
};

struct Placement {
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Placement> places;  // in the order of the sizes given
    int height = 0;                 // of the page used; 0 when nothing takes room
    bool fits = true;               // false when a rectangle is wider than the page
};

// Rectangles are kept `spacing` pixels apart from each other (not from the page's edges).
// Empty rectangles (a space) take no room and are placed at 0,0.
inline Packing packShelves(const std::vector<Size>& sizes, int pageWidth, int spacing) {
    Packing result;
    result.places.resize(sizes.size());
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        const Size s = sizes[i];
        if (s.width <= 0 || s.height <= 0) continue;
        if (s.width > pageWidth) {
            result.fits = false;
            continue;
        }
        if (x > 0 && x + s.width > pageWidth) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        result.places[i] = {x, y};
        x += s.width + spacing;
        rowHeight = std::max(rowHeight, s.height);
        result.height = std::max(result.height, y + s.height);
    }
    return result;
}

}  // namespace fontbaker
