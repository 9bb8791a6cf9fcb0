#pragma once

#include "objet/etat/EtatDObjet.hpp"

// A state that ends by itself: duree seconds after its entry (read once, then), on the level
// clock, it enters etatSuivant. Left earlier, it never moves its object on.
class EtatDObjetTemporaire : public EtatDObjet {
public:
    using EtatDObjet::EtatDObjet;

protected:
    void activeToi(Objet& objet) override;
};
