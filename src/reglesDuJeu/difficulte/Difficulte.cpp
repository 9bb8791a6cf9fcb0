/*
 * Supplies each difficulty's tuning table and progress record, and acts on the world when the
 * level is ready. initialiseToi registers with the bus and merges the table; the later NIVEAU_PRET
 * event reaches mondeActive, where normal and hard remove the slingshot's sight and easy keeps it.
 */
#include "reglesDuJeu/difficulte/Difficulte.hpp"

#include "evenement/BusDEvenement.hpp"
#include "monde/Monde.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "outils/Exceptions.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {
// Does nothing when there is no current world or it has no slingshot.
void retireLeViseurDuMonde() {
    Monde* monde = Monde::courant();
    if (LancePierre* lancePierre = monde ? monde->lancePierre() : nullptr) lancePierre->retireLeViseur();
}
}  // namespace

std::unique_ptr<Difficulte> Difficulte::pour(std::string_view nom) {
    if (nom == FACILE) return std::make_unique<DifficulteFacile>();
    if (nom == NORMAL) return std::make_unique<DifficulteNormal>();
    if (nom == DIFFICILE) return std::make_unique<DifficulteDifficile>();
    return nullptr;
}

void Difficulte::initialiseToi() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::NIVEAU_PRET);
    // configuration() is virtual, so the merged table is the one of the concrete difficulty.
    Configuration::instance().fusionneAvec(configuration());
}

// The base has no table and, further down, no record: a subclass that overrides neither throws
// when they are asked for.
TableDeConfiguration Difficulte::configuration() const { throw Exceptions::aImplementer(); }

void Difficulte::stoppeToi() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void Difficulte::evenementSurvenu(const Evenement& evenement, const Charge&) {
    // Events are told apart by address, so the comparison needs the shared constant itself, not a
    // copy.
    if (&evenement == &Evenement::NIVEAU_PRET) mondeActive();
}

ProgressionDifficulte& Difficulte::progression() const { throw Exceptions::aImplementer(); }

TableDeConfiguration DifficulteFacile::configuration() const { return Configuration::facile(); }
// A reference into the shared record: what a caller writes through it is what gets saved.
ProgressionDifficulte& DifficulteFacile::progression() const { return Progression::instance().facile; }

TableDeConfiguration DifficulteNormal::configuration() const { return Configuration::normal(); }
ProgressionDifficulte& DifficulteNormal::progression() const { return Progression::instance().normal; }
void DifficulteNormal::mondeActive() { retireLeViseurDuMonde(); }

TableDeConfiguration DifficulteDifficile::configuration() const { return Configuration::difficile(); }
ProgressionDifficulte& DifficulteDifficile::progression() const { return Progression::instance().difficile; }
void DifficulteDifficile::mondeActive() { retireLeViseurDuMonde(); }
