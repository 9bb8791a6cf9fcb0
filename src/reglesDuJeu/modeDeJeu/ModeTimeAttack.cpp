#include "reglesDuJeu/modeDeJeu/ModeTimeAttack.hpp"

#include "evenement/BusDEvenement.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "outils/Exceptions.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"

ModeTimeAttack::ModeTimeAttack() : Mode(TIMEATTACK) {}

ModeTimeAttack::~ModeTimeAttack() {
    if (chronometre_) chronometre_->stoppe();
}

void ModeTimeAttack::faisLInitialisation() {
    objectif_ = Objectif::pour(regles().objectifTimeAttack.value_or(""));
    chronometre_ = FournisseurDeChronometre::instance().dureeNiveau(regles().temps, [this] { leTempsEstEcoule(); });
    // After the eight common events: the best time is kept before the end screen is built.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::NIVEAU_TERMINE);
}

void ModeTimeAttack::ajouteAuxVies(int) { throw Exceptions::operationInterdite(); }
int ModeTimeAttack::pointsDeVie() const { throw Exceptions::operationInterdite(); }

bool ModeTimeAttack::privilegieLeTemps() const { return objectif_ && objectif_->privilegieLeTemps(); }
bool ModeTimeAttack::privilegieLeScore() const { return !objectif_ || objectif_->privilegieLeScore(); }

void ModeTimeAttack::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    Mode::evenementSurvenu(evenement, charge);
    if (&evenement == &Evenement::NIVEAU_TERMINE) niveauTermine();
}

double ModeTimeAttack::tempsRestant() const {
    if (!demarre_ || !chronometre_) return regles().temps;
    return chronometre_->tempsRestant();
}

double ModeTimeAttack::tempsEcoule() const { return regles().temps - tempsRestant(); }

void ModeTimeAttack::leSurveillantVoitLeLancePierre() { perteLourde(nullptr); }

void ModeTimeAttack::leNiveauCommence() {
    if (demarre_ || !chronometre_) return;
    demarre_ = true;
    chronometre_->demarre();
}

void ModeTimeAttack::leTempsEstEcoule() {
    // A level completed before its time is over has had its end.
    if (termine()) return;
    ProgressionDifficulte& progression = difficulteEnCours().progression();
    int& meilleur = progression.scoresMaxEnTimeAttack[idNiveau()];
    if (score().valeur() > meilleur) {
        meilleur = score().valeur();
        // A failed write was reported; the record stays in memory and goes with the next one.
        (void)Progression::instance().sauvegardeToi();
    }
    annonceLaFin(Evenement::TEMPS_ECOULE);
}

void ModeTimeAttack::niveauTermine() {
    // A completion after the time ran out is none.
    if (tempsRestant() <= 0) return;
    ProgressionDifficulte::TableReels& temps = difficulteEnCours().progression().tempsMinEnTimeAttack;
    const double ecoule = tempsEcoule();
    const auto trouve = temps.find(idNiveau());
    if (trouve == temps.end() || ecoule < trouve->second) {
        temps[idNiveau()] = ecoule;
        (void)Progression::instance().sauvegardeToi();
    }
}
