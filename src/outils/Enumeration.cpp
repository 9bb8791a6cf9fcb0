#include "outils/Enumeration.hpp"

#include <array>
#include <deque>

const std::string& Enumeration::permanent(std::string_view nom) {
    // Room made at the first label for all those the game writes (some fifty states), so that
    // the first state of a kind made in play allocates nothing. Never emptied: references live on.
    constexpr std::size_t kLongueur = 64;
    static std::array<std::string, 128> labels = [] {
        std::array<std::string, 128> l;
        for (std::string& label : l) label.reserve(kLongueur);
        return l;
    }();
    static std::size_t nombre = 0;
    for (std::size_t i = 0; i < nombre; ++i)
        if (labels[i] == nom) return labels[i];
    if (nombre < labels.size() && nom.size() <= kLongueur) {
        labels[nombre].assign(nom);
        return labels[nombre++];
    }
    // Beyond that room, kept all the same.
    static std::deque<std::string> autres;
    for (const std::string& autre : autres)
        if (autre == nom) return autre;
    return autres.emplace_back(nom);
}
