#pragma once

// The layout half of the atlas packer, free of any image library so that it can be tested alone:
// a skyline bottom-left packer and the trimming of transparent borders.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace atlaspacker {

struct Item {
    std::string name;
    int width = 0;
    int height = 0;
};

struct Placement {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;  // sorted by name
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

namespace detail {

struct SkylineNode {
    int x;
    int y;
    int width;
};

// Lowest y at which a box of the given width can rest on the skyline from node i; nullopt when
// it would stick out on the right.
inline std::optional<int> restingY(const std::vector<SkylineNode>& nodes, std::size_t i, int width, int stripWidth) {
    if (nodes[i].x + width > stripWidth) return std::nullopt;
    int y = 0;
    int left = width;
    for (std::size_t j = i; left > 0 && j < nodes.size(); ++j) {
        y = std::max(y, nodes[j].y);
        left -= nodes[j].width;
    }
    return y;
}

inline void addLevel(std::vector<SkylineNode>& nodes, std::size_t i, int x, int top, int width) {
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(i), SkylineNode{x, top, width});
    const int right = x + width;
    // Nodes now hidden under the new level shrink or go.
    for (std::size_t j = i + 1; j < nodes.size();) {
        if (nodes[j].x >= right) break;
        const int cut = right - nodes[j].x;
        if (cut >= nodes[j].width) {
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            nodes[j].x += cut;
            nodes[j].width -= cut;
            break;
        }
    }
    for (std::size_t j = 0; j + 1 < nodes.size();) {
        if (nodes[j].y == nodes[j + 1].y) {
            nodes[j].width += nodes[j + 1].width;
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        } else {
            ++j;
        }
    }
}

// Tall items first, then wide ones, then by name: the layout depends on the set, not its order.
inline void sortForPacking(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.height != b.height) return a.height > b.height;
        if (a.width != b.width) return a.width > b.width;
        return a.name < b.name;
    });
}

inline void checkItems(const std::vector<Item>& items, int padding) {
    if (padding < 0) throw std::invalid_argument("padding must not be negative");
    std::set<std::string> names;
    for (const Item& item : items) {
        if (item.width <= 0 || item.height <= 0)
            throw std::invalid_argument("sprite \"" + item.name + "\" has an empty size");
        if (!names.insert(item.name).second)
            throw std::invalid_argument("sprite name \"" + item.name + "\" appears twice");
    }
}

}  // namespace detail

// Packs the items in a page of the given width, `padding` transparent pixels around each one and
// along the page's edges. Nullopt when an item is too wide for the page.
inline std::optional<Page> packInWidth(std::vector<Item> items, int width, int padding) {
    detail::checkItems(items, padding);
    detail::sortForPacking(items);
    // Each item takes its size plus the padding on its right and bottom; the page's own left and
    // top padding shift the whole strip.
    const int stripWidth = width - padding;
    if (stripWidth <= 0) return std::nullopt;
    std::vector<detail::SkylineNode> nodes{{0, 0, stripWidth}};
    Page page;
    page.width = width;
    int bottom = 0;
    for (const Item& item : items) {
        const int w = item.width + padding;
        const int h = item.height + padding;
        std::optional<std::size_t> best;
        int bestTop = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto y = detail::restingY(nodes, i, w, stripWidth);
            if (y && *y + h < bestTop) {  // strict: of equal tops the leftmost wins
                bestTop = *y + h;
                best = i;
            }
        }
        if (!best) return std::nullopt;
        const int x = nodes[*best].x;
        detail::addLevel(nodes, *best, x, bestTop, w);
        page.placements.push_back({item.name, x + padding, bestTop - h + padding, item.width, item.height});
        bottom = std::max(bottom, bestTop);
    }
    page.height = items.empty() ? 0 : bottom + padding;
    std::sort(page.placements.begin(), page.placements.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    return page;
}

// Packs the items on the page of least area among the widths that are powers of two up to
// maxSide. Throws std::invalid_argument for bad items or when they cannot fit in maxSide².
inline Page pack(const std::vector<Item>& items, int padding, int maxSide = 4096) {
    detail::checkItems(items, padding);
    if (items.empty()) return Page{};
    std::optional<Page> best;
    for (int width = 16; width <= maxSide; width *= 2) {
        auto page = packInWidth(items, width, padding);
        if (!page || page->height > maxSide) continue;
        const long long area = static_cast<long long>(page->width) * page->height;
        const auto side = [](const Page& p) { return std::max(p.width, p.height); };
        if (!best) {
            best = std::move(page);
            continue;
        }
        const long long bestArea = static_cast<long long>(best->width) * best->height;
        if (area < bestArea || (area == bestArea && side(*page) < side(*best))) best = std::move(page);
    }
    if (!best)
        throw std::invalid_argument("the sprites do not fit in one page of " + std::to_string(maxSide) + " × " +
                                    std::to_string(maxSide));
    return *best;
}

// The object a sprite belongs to: its name up to the first "_", or the whole name without one
// ("garcon1_bonus" and "garcon1_defaut0002" belong to "garcon1").
inline std::string objectOf(const std::string& spriteName) { return spriteName.substr(0, spriteName.find('_')); }

// Packs the items on as few pages as it takes, up to maxPages, each within maxSide². The game takes
// every picture of an object from one atlas, the first of the family holding a picture whose name
// begins with the object's name: so the sprites of one object stay on one page, and so do objects
// whose names begin with another's ("cible1" and "cible10"), which could otherwise find each
// other's page first. Objects fill the pages in name order. Throws std::invalid_argument for bad
// items, for an object too big for one page, or when maxPages are not enough.
inline std::vector<Page> packOnPages(const std::vector<Item>& items, int padding, int maxSide, int maxPages) {
    detail::checkItems(items, padding);
    if (items.empty()) return {};
    try {
        return {pack(items, padding, maxSide)};
    } catch (const std::invalid_argument&) {
        // too much for one page: split below
    }
    std::vector<Item> sorted = items;
    std::sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    // Units of whatever must share a page. In byte order every name that begins with a given
    // object's name follows that name at once, so one scan finds them.
    std::vector<std::vector<Item>> units;
    std::string root;
    for (const Item& item : sorted) {
        const std::string object = objectOf(item.name);
        if (units.empty() || object.compare(0, root.size(), root) != 0) {
            units.emplace_back();
            root = object;
        }
        units.back().push_back(item);
    }
    const auto fits = [&](const std::vector<Item>& set) {
        try {
            pack(set, padding, maxSide);
            return true;
        } catch (const std::invalid_argument&) {
            return false;
        }
    };
    std::vector<std::vector<Item>> pages(1);
    for (const std::vector<Item>& unit : units) {
        std::vector<Item> tried = pages.back();
        tried.insert(tried.end(), unit.begin(), unit.end());
        if (fits(tried)) {
            pages.back() = std::move(tried);
            continue;
        }
        if (!fits(unit))
            throw std::invalid_argument("the pictures of \"" + objectOf(unit.front().name) +
                                        "\" do not fit in one page of " + std::to_string(maxSide) + " × " +
                                        std::to_string(maxSide));
        if (static_cast<int>(pages.size()) == maxPages)
            throw std::invalid_argument("the sprites do not fit in " + std::to_string(maxPages) + " pages of " +
                                        std::to_string(maxSide) + " × " + std::to_string(maxSide));
        pages.push_back(unit);
    }
    std::vector<Page> result;
    for (const std::vector<Item>& page : pages) result.push_back(pack(page, padding, maxSide));
    return result;
}

// The smallest box that holds every pixel whose alpha is above 0. alphaAt(x, y) gives a pixel's
// alpha. A fully transparent picture keeps one pixel, so that its sub-texture is never empty.
template <class AlphaAt>
Box opaqueBounds(int width, int height, AlphaAt alphaAt) {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Box{0, 0, std::min(width, 1), std::min(height, 1)};
    return Box{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace atlaspacker
