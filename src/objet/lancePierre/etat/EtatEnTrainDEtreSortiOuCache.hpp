#pragma once

#include "objet/etat/EtatDObjet.hpp"

// Moving in or out: the slingshot moves by its own height (down when hiding, up when coming out)
// over dureeApparitionDisparitionLancePierre seconds, a move owned by this state; its arrival
// enters the next state.
class EtatEnTrainDEtreSortiOuCache : public EtatDObjet {
public:
    using EtatDObjet::EtatDObjet;
    // +1 hides, -1 brings out. The base raises "A implémenter".
    virtual int sens() const;

protected:
    void activeToi(Objet& objet) override;
    void translationDeLancePierre();
};
