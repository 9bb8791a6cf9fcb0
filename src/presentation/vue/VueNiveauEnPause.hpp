#pragma once

#include "presentation/vue/Vue.hpp"

// Data: "objectif" (a message key), "opaque".
class VueNiveauEnPause : public virtual Vue {
public:
    virtual engine::Signal<>& onBoutonReprendreAppuye() = 0;
    virtual engine::Signal<>& onBoutonQuitterAppuye() = 0;
};
