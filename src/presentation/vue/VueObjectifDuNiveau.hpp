#pragma once

#include "presentation/vue/Vue.hpp"

// Data: "objectif" (a message key), "opaque".
class VueObjectifDuNiveau : public virtual Vue {
public:
    virtual engine::Signal<>& onBoutonCommencerAppuye() = 0;
};
