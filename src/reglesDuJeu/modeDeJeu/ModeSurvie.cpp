/*
 * Runs a level on a stock of lives and a score target, and writes what the play earns into the
 * progression of the difficulty. Penalties arrive through the overridden handlers and go to
 * ajouteAuxVies, which announces the death when no life is left. Score changes reach scoreModifie,
 * which ends the level once the target is met, while an end raised by the level type goes through
 * evenementSurvenu. Both winning paths unlock the next level and save, but only the target path
 * raises the stored target.
 */
#include "reglesDuJeu/modeDeJeu/ModeSurvie.hpp"

#include <algorithm>
#include <cmath>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "niveau/Niveaux.hpp"
#include "outils/Exceptions.hpp"
#include "reglesDuJeu/ModificationDePointsDeVie.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

// A stored 0 counts as no record: with 0 stored and 500 in the level's rules, the result is 500.
// Without a stored target or rules it is 0, which scoreModifie takes as no target.
int ModeSurvie::scoreAAtteindre(const ProgressionDifficulte::TableEntiers& scores,
                                const DescriptionNiveau& description) {
    if (description.id) {
        const auto trouve = scores.find(*description.id);
        if (trouve != scores.end() && trouve->second != 0) return trouve->second;
    }
    return description.reglesDuJeu ? description.reglesDuJeu->scoreAAtteindre : 0;
}

void ModeSurvie::faisLInitialisation() {
    pointsDeVie_ = regles().nombreDeVies;
    scoreAAtteindre_ = scoreAAtteindre(difficulteEnCours().progression().scoresAAtteindreEnSurvie, descriptionNiveau());
}

void ModeSurvie::ajouteAuxVies(int n) {
    pointsDeVie_ += n;
    ModificationDePointsDeVie modification(n, pointsDeVie_, pointsDeVieInitiaux());
    if (FabriqueDeSon* fabrique = FabriqueDeSon::instance())
        ConsoleDeMixage::instance().joueBruitage(fabrique->perteDeVie());
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::POINTS_DE_VIE_MODIFIES, Charge::objet(modification));
    // Lives are not clamped, so a penalty can jump past zero: 1 life less 2 gives -1, hence <=
    // rather than ==.
    if (pointsDeVie_ <= 0) annonceLaFin(Evenement::JOUEUR_MORT);
}

double ModeSurvie::tempsRestant() const { throw Exceptions::operationInterdite(); }
double ModeSurvie::tempsEcoule() const { throw Exceptions::operationInterdite(); }
int ModeSurvie::pointsDeVieInitiaux() const { return regles().nombreDeVies; }

void ModeSurvie::cibleMemoryDifferentesDevoilees() {
    Mode::cibleMemoryDifferentesDevoilees();
    ajouteAuxVies(-Configuration::instance().nombrePointsDeVieMalusEnMemory);
}

void ModeSurvie::mauvaiseNoteJouee() {
    Mode::mauvaiseNoteJouee();
    ajouteAuxVies(-Configuration::instance().nombrePointsDeVieMalusEnNiveauMusical);
}

void ModeSurvie::leSurveillantVoitLeLancePierre() { ajouteAuxVies(-Configuration::instance().nombrePointsDeVieMalus); }

void ModeSurvie::scoreModifie(const ModificationDeScore& modification) {
    Mode::scoreModifie(modification);
    // A level already over reaches its target no more: the target is raised once per play.
    if (!termine() && scoreAAtteindre_ != 0 && score().valeur() >= scoreAAtteindre_) scoreAtteint();
}

void ModeSurvie::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    // The level type's own end; the mode's end, or one after a death, was already marked.
    const bool parSaRegle = &evenement == &Evenement::NIVEAU_TERMINE && !termine();
    Mode::evenementSurvenu(evenement, charge);
    if (parSaRegle) termineParSaRegle();
}

void ModeSurvie::termineParSaRegle() {
    debloqueLeProchainNiveauSiBesoin();
    (void)Progression::instance().sauvegardeToi();
}

void ModeSurvie::scoreAtteint() {
    debloqueLeProchainNiveauSiBesoin();
    augmenteLeScoreAAtteindre();
    // At once: a game closed on the end screen keeps what this play earned.
    (void)Progression::instance().sauvegardeToi();
    // Last, because this posts the end: the unlock and the raised target are already in the
    // progression when listeners react.
    annonceLaFin(Evenement::NIVEAU_TERMINE);
}

void ModeSurvie::debloqueLeProchainNiveauSiBesoin() {
    const auto suivant = Niveaux::instance().niveauSuivant(idNiveau());
    if (!suivant) return;
    std::vector<std::string>& debloques = difficulteEnCours().progression().niveauxDebloques;
    // A replayed level may find its successor listed already; the search keeps the id from being
    // added twice.
    if (std::find(debloques.begin(), debloques.end(), suivant->id) == debloques.end()) debloques.push_back(suivant->id);
}

// Rounds up to a multiple of the precision: a target of 950 with a multiplier of 1.5 and a
// precision of 100 gives 1425, then 14.25, 15 and 1500. Only the stored table changes;
// scoreAAtteindre_ keeps the target of this play.
void ModeSurvie::augmenteLeScoreAAtteindre() {
    const Configuration& configuration = Configuration::instance();
    const double precision = configuration.precisionScoreAAtteindreEnSurvie;
    const double releve =
        std::ceil(scoreAAtteindre_ * configuration.multiplicateurScoreAAtteindreEnSurvie / precision) * precision;
    difficulteEnCours().progression().scoresAAtteindreEnSurvie[idNiveau()] = static_cast<int>(releve);
}
