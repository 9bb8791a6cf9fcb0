#pragma once

#include "evenement/EcouteurDEvenement.hpp"
#include "objet/etat/EtatDObjetTemporaire.hpp"

// Watching, for the watcher and for the standard targets that turn to watch: reports the
// slingshot each time it finds it out, on entry and at each of its arrivals out or hidden, for
// dureeSurveillance seconds. The subclasses say what follows.
class EtatEnTrainDeSurveiller : public EtatDObjetTemporaire, public EcouteurDEvenement {
public:
    using EtatDObjetTemporaire::EtatDObjetTemporaire;

    double duree() const override;
    void desactiveToi() override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

protected:
    void activeToi(Objet& objet) override;
    std::unique_ptr<EtatDObjet> etatSuivant() const override;

private:
    void verifieLeLancePierre();
};
