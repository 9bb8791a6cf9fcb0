/*
 * Drives the slingshot's cycle of hiding and coming back, each state naming the one that follows
 * through Etats::lancePierre. Entering the hiding state withdraws the projectile and starts the
 * move down; the end of that move enters the hidden state, whose set time leads to the move up and
 * then to "sorti", where a new projectile is placed. The cycle rests at "sorti", which names no
 * following state here.
 */
#include "objet/lancePierre/etat/EtatsDeLancePierre.hpp"

#include "configuration/Configuration.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "evenement/BusDEvenement.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/lancePierre/etat/EtatCache.hpp"
#include "objet/lancePierre/etat/EtatEnTrainDEtreCache.hpp"
#include "objet/lancePierre/etat/EtatEnTrainDEtreSorti.hpp"
#include "objet/lancePierre/etat/EtatSorti.hpp"
#include "outils/Exceptions.hpp"

namespace {
void annonceLeChangement() {
    // The event carries no state, and "sorti" and hidden post the same one, so a listener has to
    // ask for the current state, as EtatEnTrainDeSurveiller does through lancePierreSorti().
    // Without a bus nothing is posted.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(Evenement::LANCE_PIERRE_ETAT_MODIFIE);
}
}  // namespace

std::unique_ptr<EtatDObjet> EtatsDeLancePierre::sorti() const { return std::make_unique<EtatSorti>(); }
std::unique_ptr<EtatDObjet> EtatsDeLancePierre::cache() const { return std::make_unique<EtatCache>(); }
std::unique_ptr<EtatDObjet> EtatsDeLancePierre::enTrainDEtreCache() const {
    return std::make_unique<EtatEnTrainDEtreCache>();
}
std::unique_ptr<EtatDObjet> EtatsDeLancePierre::enTrainDEtreSorti() const {
    return std::make_unique<EtatEnTrainDEtreSorti>();
}

void EtatSorti::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    // Placed before the announcement, so that whoever reacts to it finds the slingshot already
    // loaded.
    if (auto* lancePierre = dynamic_cast<LancePierre*>(&objet)) lancePierre->placeNouveauProjectile();
    annonceLeChangement();
}

double EtatCache::duree() const { return Configuration::instance().dureeLancePierreCache; }

void EtatCache::activeToi(Objet& objet) {
    EtatDObjetTemporaire::activeToi(objet);
    annonceLeChangement();
}

std::unique_ptr<EtatDObjet> EtatCache::etatSuivant() const { return Etats::lancePierre.enTrainDEtreSorti(); }

int EtatEnTrainDEtreSortiOuCache::sens() const { throw Exceptions::aImplementer(); }

void EtatEnTrainDEtreSortiOuCache::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    translationDeLancePierre();
}

void EtatEnTrainDEtreSortiOuCache::translationDeLancePierre() {
    // objet() is dereferenced unchecked, so this runs only after the base activation.
    Objet& lancePierre = *objet();
    const FabriqueDeDeplacement* fabrique = FabriqueDeDeplacement::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    std::unique_ptr<Deplacement> deplacement = fabrique->creeDeplacement(lancePierre, [this] { activeEtatSuivant(); });
    // The target is relative to the present place: with a height of 120, hiding goes from y 600 to
    // 720 and coming out from 720 back to 600. Two moves the same way in a row would add up.
    deplacement->positionAAtteindre({lancePierre.x(), lancePierre.y() + sens() * lancePierre.hauteur()});
    deplacement->duree(Configuration::instance().dureeApparitionDisparitionLancePierre);
    // Target and duration are set first, because the local pointer is empty once the move is
    // handed over.
    faisLeDeplacement(std::move(deplacement));
}

void EtatEnTrainDEtreCache::activeToi(Objet& objet) {
    if (auto* lancePierre = dynamic_cast<LancePierre*>(&objet)) lancePierre->retireProjectile();
    EtatEnTrainDEtreSortiOuCache::activeToi(objet);
}

std::unique_ptr<EtatDObjet> EtatEnTrainDEtreCache::etatSuivant() const { return Etats::lancePierre.cache(); }

std::unique_ptr<EtatDObjet> EtatEnTrainDEtreSorti::etatSuivant() const { return Etats::lancePierre.sorti(); }
