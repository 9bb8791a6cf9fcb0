#pragma once

#include "objet/etat/EtatDObjet.hpp"

// In the slingshot: the only state in which a shot can be prepared. Always fully opaque.
class EtatPretAEtreLance : public EtatDObjet {
public:
    static constexpr const char* NOM = "prêt à être lancé";
    EtatPretAEtreLance() : EtatDObjet(NOM) {}

protected:
    void activeToi(Objet& objet) override;
};
