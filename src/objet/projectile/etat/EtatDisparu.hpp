#pragma once

#include "objet/etat/EtatDObjet.hpp"

// Gone for good: the projectile deactivates itself and leaves the scene.
class EtatDisparu : public EtatDObjet {
public:
    static constexpr const char* NOM = "disparu";
    EtatDisparu() : EtatDObjet(NOM) {}

protected:
    void activeToi(Objet& objet) override;
};
