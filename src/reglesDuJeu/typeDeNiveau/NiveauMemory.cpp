/*
 * Plays a pairs game over the touchables of the current world, driven by the cards' own face-up
 * and face-down events. niveauPret shuffles and reveals them, the first card hidden again starts
 * the level, and carteDevoilee compares the cards two by two. premiere_ holds the card waiting for
 * its partner and cartesADevoiler_ the number of cards still to pair. A mismatch arms a delayed
 * hide that turns the revealed cards down and resets that count.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauMemory.hpp"

#include <utility>

#include "evenement/BusDEvenement.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "monde/Monde.hpp"
#include "objet/Touchable.hpp"
#include "objet/cible/CibleMemory.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {
void poste(const Evenement& evenement) {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(evenement);
}

std::vector<Touchable*>* cartes() {
    Monde* monde = Monde::courant();
    return monde ? &monde->touchables() : nullptr;
}
}  // namespace

NiveauMemory::NiveauMemory() : TypeDeNiveau("Memory") {
    if (BusDEvenement* bus = BusDEvenement::instance()) {
        bus->ajouteEcouteur(*this, Evenement::CIBLE_MEMORY_DEVOILEE);
        bus->ajouteEcouteur(*this, Evenement::CIBLE_MEMORY_CACHEE);
    }
}

// The hide callback captures this, so pending timers are stopped before the object goes.
NiveauMemory::~NiveauMemory() { stoppeLesChronometres(); }

void NiveauMemory::stoppeToi() {
    TypeDeNiveau::stoppeToi();
    stoppeLesChronometres();
}

void NiveauMemory::stoppeLesChronometres() {
    for (auto& chronometre : chronometres_) chronometre->stoppe();
}

void NiveauMemory::niveauPret() {
    TypeDeNiveau::niveauPret();
    std::vector<Touchable*>* liste = cartes();
    if (!liste) return;
    std::vector<Touchable*>& touchables = *liste;
    const int nombre = static_cast<int>(touchables.size());
    // Each entry keeps standing for the place its index had: the cards move, the places stay.
    for (int passe = 0; passe < 2; ++passe)
        for (int i = 0; i < nombre; ++i) {
            const int j = GestionnaireDAleas::instance().entierAleatoire(nombre);
            // World positions and list entries are swapped together: if entry 0 is A and entry 2
            // is C, A takes C's place and C takes A's, then entry 0 names C, which now lies at the
            // first place.
            touchables[i]->intervertisToiAvec(*touchables[j]);
            std::swap(touchables[i], touchables[j]);
        }
    for (Touchable* carte : touchables)
        carte->definisEtat(Etats::cibleMemory.transitionPourEtreDevoileeEnInitialisation());
    cartesADevoiler_ = nombre;
}

void NiveauMemory::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    TypeDeNiveau::evenementSurvenu(evenement, charge);
    auto* carte = dynamic_cast<CibleMemory*>(charge.objet<Cible>());
    if (&evenement == &Evenement::CIBLE_MEMORY_CACHEE) {
        // Without this, the hidden card would still wait as the first one, and the next card shown
        // would be compared with a card lying face down.
        if (carte && carte == premiere_) premiere_ = nullptr;
        // The first card face down after the reveal starts the level; the later ones nothing.
        if (!commence_) {
            commence_ = true;
            demarreLeNiveau();
        }
    } else if (&evenement == &Evenement::CIBLE_MEMORY_DEVOILEE && carte) {
        carteDevoilee(*carte);
    }
}

void NiveauMemory::carteDevoilee(CibleMemory& carte) {
    if (!premiere_) {
        premiere_ = &carte;
        return;
    }
    if (premiere_ == &carte) return;
    const bool identiques = premiere_->nom() == carte.nom();
    // Cleared before posting, so a listener that reacts finds no card waiting, and the next card
    // shown opens a new pair.
    premiere_ = nullptr;
    if (identiques) {
        poste(Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES);
        cartesADevoiler_ -= 2;
        // With 6 cards the count goes 4, 2, 0, so the third pair ends the level if no hide has
        // reset the count meanwhile.
        if (cartesADevoiler_ <= 0) poste(Evenement::NIVEAU_TERMINE);
        return;
    }
    poste(Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES);
    const FournisseurDeChronometre& fournisseur = FournisseurDeChronometre::instance();
    demarre(fournisseur.dureeCibleMemoryDevoilee([this] { cacheLesCartesDevoilees(); }));
    demarre(fournisseur.delaisSonEchec([] {
        if (FabriqueDeSon* fabrique = FabriqueDeSon::instance())
            ConsoleDeMixage::instance().joueBruitage(fabrique->echec());
    }));
}

void NiveauMemory::cacheLesCartesDevoilees() {
    // The world is looked up again here, since it may have gone while the timer ran.
    std::vector<Touchable*>* liste = cartes();
    if (!liste) return;
    const auto devoilee = Etats::cibleMemory.devoilee();
    for (Touchable* carte : *liste)
        if (carte->etat().egalA(*devoilee)) carte->definisEtat(Etats::cibleMemory.transitionPourEtreCachee());
    // Counted when they go down: a pair found while the hiding waited goes down with the rest.
    cartesADevoiler_ = static_cast<int>(liste->size());
}

void NiveauMemory::demarre(std::unique_ptr<Chronometre> chronometre) {
    // Never called from one of these timers: those that have run can go.
    std::erase_if(chronometres_, [](const auto& c) { return c->tempsRestant() <= 0; });
    chronometre->demarre();
    chronometres_.push_back(std::move(chronometre));
}
