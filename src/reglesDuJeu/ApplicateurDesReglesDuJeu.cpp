/*
 * Turns the chosen settings and a level's description into one installed set of rules, then
 * answers questions by passing them on to the mode, or to the type for the opaque pause. The set
 * is built and checked as a local object, installed, and only then started, so a failure at either
 * stage leaves no rules behind.
 */
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"

#include <stdexcept>

#include "jeu/ConfigurationDuJeu.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"
#include "reglesDuJeu/typeDeNiveau/TypeDeNiveau.hpp"

void ApplicateurDesReglesDuJeu::initialise(const DescriptionNiveau& description,
                                           const ConfigurationDuJeu& configuration) {
    // The previous level's rules go first, so a failed launch does not leave them in force.
    stoppe();
    std::unique_ptr<ApplicateurDesReglesDuJeu> applicateur(new ApplicateurDesReglesDuJeu());
    applicateur->description_ = description;
    const DescriptionReglesDuJeu regles = description.reglesDuJeu.value_or(DescriptionReglesDuJeu());
    applicateur->difficulte_ = Difficulte::pour(configuration.difficulte.value_or(""));
    applicateur->mode_ = Mode::pour(configuration.mode.value_or(""));
    applicateur->type_ = TypeDeNiveau::pour(regles.type.value_or(""));
    // The three checks come before installe: a throw here frees a local object that has registered
    // no listener, and quandStoppe can count on three non-null pointers.
    if (!applicateur->difficulte_)
        throw std::invalid_argument("Difficulté inconnue : « " + configuration.difficulte.value_or("") + " »");
    if (!applicateur->mode_) throw std::invalid_argument("Mode inconnu : « " + configuration.mode.value_or("") + " »");
    if (!applicateur->type_)
        throw std::invalid_argument("Type de niveau inconnu : « " + regles.type.value_or("") + " »");

    // Listening is undone by the stop if a start fails half-way.
    ApplicateurDesReglesDuJeu& a = installe(std::move(applicateur));
    try {
        // The difficulty's tuning has to be in the configuration before the mode and the type
        // start, and the type is handed a mode that is already initialised.
        a.difficulte_->initialiseToi();
        a.mode_->initialiseToi(description);
        a.type_->initialiseToi(*a.mode_, regles);
    } catch (...) {
        stoppe();
        throw;
    }
}

// Also runs after a start that failed half-way, so each stoppeToi has to accept a part that was
// never started.
void ApplicateurDesReglesDuJeu::quandStoppe() {
    type_->stoppeToi();
    difficulte_->stoppeToi();
    mode_->stoppeToi();
}

// Defined here because unique_ptr needs the complete types of the difficulty, mode and type to
// delete them.
ApplicateurDesReglesDuJeu::~ApplicateurDesReglesDuJeu() = default;

const Score& ApplicateurDesReglesDuJeu::score() const { return mode_->score(); }
int ApplicateurDesReglesDuJeu::pointsDeVie() const { return mode_->pointsDeVie(); }
int ApplicateurDesReglesDuJeu::pointsDeVieInitiaux() const { return mode_->pointsDeVieInitiaux(); }
double ApplicateurDesReglesDuJeu::tempsRestant() const { return mode_->tempsRestant(); }
double ApplicateurDesReglesDuJeu::tempsEcoule() const { return mode_->tempsEcoule(); }
bool ApplicateurDesReglesDuJeu::tempsLimite() const { return mode_->tempsLimite(); }
bool ApplicateurDesReglesDuJeu::pointsDeVieLimite() const { return mode_->pointsDeVieLimite(); }
bool ApplicateurDesReglesDuJeu::privilegieLeTemps() const { return mode_->privilegieLeTemps(); }
bool ApplicateurDesReglesDuJeu::privilegieLeScore() const { return mode_->privilegieLeScore(); }
bool ApplicateurDesReglesDuJeu::pauseOpaque() const { return type_->pauseOpaque(); }
