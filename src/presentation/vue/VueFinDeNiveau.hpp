#pragma once

#include "presentation/vue/Vue.hpp"

// Data: "messages" (localised texts), "boutonNiveauSuivantAffiche", and "score" or "temps"
// when the level's rules favour them.
class VueFinDeNiveau : public virtual Vue {
public:
    virtual engine::Signal<>& onBoutonRejouerAppuye() = 0;
    virtual engine::Signal<>& onBoutonChoixDuNiveauAppuye() = 0;
    virtual engine::Signal<>& onBoutonNiveauSuivantAppuye() = 0;
};
