#pragma once

#include <string>

#include "presentation/vue/Vue.hpp"

class VueOptions : public virtual Vue {
public:
    virtual engine::Signal<bool>& onInterrupteurBruitagesChange() = 0;
    virtual engine::Signal<bool>& onInterrupteurMusiqueChange() = 0;
    // The locale code of the chosen language.
    virtual engine::Signal<const std::string&>& onComboLanguesChangee() = 0;
    // "interrupteurBruitages", "interrupteurMusique", "indiceLangueSelectionnee" and "langues".
    virtual void configuration(const nlohmann::json& configuration) = 0;
};
