/*
 * Turns bus events into slingshot actions through a small state machine. A touch that begins where
 * a shot can be prepared replaces the idle state with an aiming one; moves and the end then go to
 * whichever state is held, and the end puts the idle state back. The world is looked up again at
 * each event, so without a world or a slingshot the action is simply skipped.
 */
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"

#include "evenement/BusDEvenement.hpp"
#include "monde/Monde.hpp"
#include "objet/lancePierre/LancePierre.hpp"

namespace {
LancePierre* lancePierre() {
    Monde* monde = Monde::courant();
    return monde ? monde->lancePierre() : nullptr;
}
}  // namespace

void EcouteurDeCommandeUtilisateur::initialise() {
    // The old listener leaves the bus first, otherwise it would still be registered when the new
    // one takes its place.
    stoppe();
    EcouteurDeCommandeUtilisateur& ecouteur = installe(std::make_unique<EcouteurDeCommandeUtilisateur>());
    if (BusDEvenement* bus = BusDEvenement::instance()) {
        bus->ajouteEcouteur(ecouteur, Evenement::TOUCHE_COMMENCE);
        bus->ajouteEcouteur(ecouteur, Evenement::TOUCHE_DEPLACE);
        bus->ajouteEcouteur(ecouteur, Evenement::TOUCHE_TERMINE);
        bus->ajouteEcouteur(ecouteur, Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
    }
}

void EcouteurDeCommandeUtilisateur::quandStoppe() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void EcouteurDeCommandeUtilisateur::pause() {
    if (EcouteurDeCommandeUtilisateur* ecouteur = instance()) ecouteur->enPause_ = true;
}

void EcouteurDeCommandeUtilisateur::reprends() {
    if (EcouteurDeCommandeUtilisateur* ecouteur = instance()) ecouteur->enPause_ = false;
}

void EcouteurDeCommandeUtilisateur::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    if (enPause_) return;
    // Events are told apart by address, not by content. This request comes before the point test
    // because it needs no position.
    if (&evenement == &Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE) {
        if (LancePierre* l = lancePierre()) l->sorsOuCacheToi();
        return;
    }
    const engine::Point* point = charge.point();
    if (!point) return;
    if (&evenement == &Evenement::TOUCHE_COMMENCE) {
        LancePierre* l = lancePierre();
        // When no shot can be prepared the held state stays: idle ignores the touch, while an
        // aiming one starts its gesture afresh.
        if (l && l->peutPreparerUnTir(*point)) etat_ = std::make_unique<EtatCommandeDeTir>();
        etat_->toucheCommence(*point);
    } else if (&evenement == &Evenement::TOUCHE_DEPLACE) {
        etat_->toucheDeplace(*point);
    } else if (&evenement == &Evenement::TOUCHE_TERMINE) {
        // Kept alive through its own end: the release may post events that reach this listener.
        std::unique_ptr<EtatCommande> fini = std::move(etat_);
        etat_ = std::make_unique<EtatAucuneCommande>();
        fini->toucheTermine(*point);
    }
}

void EtatCommandeDeTir::toucheCommence(engine::Point point) { touche_.emplace(point); }

void EtatCommandeDeTir::toucheDeplace(engine::Point point) {
    // No gesture before toucheCommence or after toucheTermine, so a stray move has nothing to
    // drag.
    if (!touche_) return;
    touche_->seDeplace(point);
    if (LancePierre* l = lancePierre()) l->ajusteLeProjectile(*touche_);
}

void EtatCommandeDeTir::toucheTermine(engine::Point point) {
    if (!touche_) return;
    touche_->aTermine(point);
    if (LancePierre* l = lancePierre()) l->tire(*touche_);
    touche_.reset();
}
