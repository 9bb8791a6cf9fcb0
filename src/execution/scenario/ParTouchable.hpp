#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

class Touchable;

// What the bot knows of each target, kept in the order it first saw them: walking it never
// depends on where the targets lie in memory, so one seed replays the same play. A level holds a
// few dozen targets at most, so a linear search is enough.
template <class V>
class ParTouchable {
public:
    using Entree = std::pair<const Touchable*, V>;
    using iterator = typename std::vector<Entree>::iterator;
    using const_iterator = typename std::vector<Entree>::const_iterator;

    V& operator[](const Touchable* cible) {
        const iterator e = find(cible);
        return e != end() ? e->second : entrees_.emplace_back(cible, V{}).second;
    }
    const V& at(const Touchable* cible) const {
        const const_iterator e = find(cible);
        if (e == end()) throw std::out_of_range("target never seen");
        return e->second;
    }
    iterator find(const Touchable* cible) {
        return std::find_if(entrees_.begin(), entrees_.end(), [cible](const Entree& e) { return e.first == cible; });
    }
    const_iterator find(const Touchable* cible) const {
        return std::find_if(entrees_.begin(), entrees_.end(), [cible](const Entree& e) { return e.first == cible; });
    }

    iterator begin() { return entrees_.begin(); }
    iterator end() { return entrees_.end(); }
    const_iterator begin() const { return entrees_.begin(); }
    const_iterator end() const { return entrees_.end(); }

private:
    std::vector<Entree> entrees_;
};
