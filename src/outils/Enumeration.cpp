#include "outils/Enumeration.hpp"

#include <set>

const std::string& Enumeration::permanent(std::string_view nom) {
    // Never emptied: a label asked for once is asked for again, and its references live on.
    static std::set<std::string, std::less<>> labels;
    const auto trouve = labels.find(nom);
    if (trouve != labels.end()) return *trouve;
    return *labels.emplace(nom).first;
}
