#pragma once

#include "objet/etat/EtatDObjet.hpp"

// Out: a projectile is placed, then "état lance pierre modifié" is posted.
class EtatSorti : public EtatDObjet {
public:
    static constexpr const char* NOM = "sorti";
    EtatSorti() : EtatDObjet(NOM) {}

protected:
    void activeToi(Objet& objet) override;
};
