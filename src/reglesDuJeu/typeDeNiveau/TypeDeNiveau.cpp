/*
 * Creates level types from their text and runs the start they share. Initialisation subscribes to
 * the ready event; when that event comes, niveauPret starts the level, unless the type declines
 * and calls demarreLeNiveau itself later.
 */
#include "reglesDuJeu/typeDeNiveau/TypeDeNiveau.hpp"

#include "evenement/BusDEvenement.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauAvecAnnonce.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauMemory.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauMusical.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauSansSurveillant.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauStandard.hpp"
#include "reglesDuJeu/typeDeNiveau/SortieDuLancePierre.hpp"

std::unique_ptr<TypeDeNiveau> TypeDeNiveau::pour(std::string_view type) {
    if (type == STANDARD) return std::make_unique<NiveauStandard>();
    if (type == SANS_SURVEILLANT) return std::make_unique<NiveauSansSurveillant>();
    if (type == AVEC_ANNONCE) return std::make_unique<NiveauAvecAnnonce>();
    if (type == MEMORY) return std::make_unique<NiveauMemory>();
    if (type == MUSICAL) return std::make_unique<NiveauMusical>();
    return nullptr;
}

void TypeDeNiveau::initialiseToi(Mode& mode, const DescriptionReglesDuJeu& regles) {
    // The mode and rules are stored before faisLInitialisation, because the variants' start-up may
    // use them: mode() dereferences a pointer that is null until here.
    mode_ = &mode;
    regles_ = regles;
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::NIVEAU_PRET);
    faisLInitialisation();
}

void TypeDeNiveau::stoppeToi() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void TypeDeNiveau::evenementSurvenu(const Evenement& evenement, const Charge&) {
    // Events are told apart by address, not by content: each kind is one shared object.
    if (&evenement == &Evenement::NIVEAU_PRET) niveauPret();
}

void TypeDeNiveau::niveauPret() {
    if (demarrerLeNiveauQuandIlEstPret()) demarreLeNiveau();
}

void TypeDeNiveau::demarreLeNiveau() {
    // Without a bus nothing is announced, but the slingshot is still put out.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(Evenement::LE_NIVEAU_COMMENCE);
    sorsLeLancePierreDuMonde();
}
