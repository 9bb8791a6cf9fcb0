#pragma once

#include <memory>

#include "commandeUtilisateur/EtatCommande.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "outils/Service.hpp"

// Turns the touches into commands for the current world's slingshot: a touch that begins on the
// ready projectile aims, its moves drag it and its end fires. Passes the show/hide button's
// request on, and ignores everything while paused (an end of touch then does not end the gesture).
// One per level: a service, null outside a level.
class EcouteurDeCommandeUtilisateur : public EcouteurDEvenement, public Service<EcouteurDeCommandeUtilisateur> {
public:
    // A new listener becomes the instance and registers for the three touch events and the
    // show/hide request.
    static void initialise();
    // What stoppe does before the instance is dropped: it unregisters.
    void quandStoppe();
    static void pause();
    static void reprends();

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    bool enPause() const { return enPause_; }
    const EtatCommande& etat() const { return *etat_; }

private:
    bool enPause_ = false;
    std::unique_ptr<EtatCommande> etat_ = std::make_unique<EtatAucuneCommande>();
};
