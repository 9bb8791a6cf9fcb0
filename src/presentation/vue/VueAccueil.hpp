/*
 * Gives a presenter argument-free signals for the player's choices on a screen, and lets it show
 * or hide two of its buttons.
 */
#pragma once

#include "presentation/vue/Vue.hpp"

class VueAccueil : public virtual Vue {
public:
    virtual engine::Signal<>& onJeu() = 0;
    virtual engine::Signal<>& onOptions() = 0;
    virtual engine::Signal<>& onDebug() = 0;
    virtual engine::Signal<>& onQuitter() = 0;
    virtual engine::Signal<>& onInfo() = 0;
    virtual engine::Signal<>& onAcheter() = 0;
    virtual void boutonQuitterAffiche(bool affiche) = 0;
    virtual void boutonAcheterAffiche(bool affiche) = 0;
};
