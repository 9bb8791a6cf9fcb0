#pragma once

#include <string>

#include "presentation/vue/Vue.hpp"

class VueChoixNiveau : public virtual Vue {
public:
    // The chosen level entry.
    virtual engine::Signal<const nlohmann::json&>& onNiveauChoisi() = 0;
    // The share target and the share record.
    virtual engine::Signal<const std::string&, const nlohmann::json&>& onProgressionPartagee() = 0;
    // The chapters to list, each {"id", "niveaux": [entries]}.
    virtual void niveaux(const nlohmann::json& chapitres) = 0;
};
