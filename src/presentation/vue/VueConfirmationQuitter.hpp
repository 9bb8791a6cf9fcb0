/*
 * Reports the player's answer to a quit prompt through one signal per button.
 */
#pragma once

#include "presentation/vue/Vue.hpp"

// Data: "opaque".
class VueConfirmationQuitter : public virtual Vue {
public:
    virtual engine::Signal<>& onBoutonQuitterAppuye() = 0;
    virtual engine::Signal<>& onBoutonNePasQuitterAppuye() = 0;
};
