/*
 * Keeps the score of a level and turns game events into score changes, leaving time, lives and the
 * guard's reaction to the concrete modes. Each change passes through ajouteAuScore, which stores
 * the new score and then has scoreModifie post it on the bus. The end is guarded by termine_, set
 * either by annonceLaFin or by a NIVEAU_TERMINE posted elsewhere, so that a mode does not announce
 * a second one.
 */
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

#include <stdexcept>

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "objet/cible/Cible.hpp"
#include "outils/Exceptions.hpp"
#include "reglesDuJeu/ModificationDeScore.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"
#include "reglesDuJeu/modeDeJeu/ModeSurvie.hpp"
#include "reglesDuJeu/modeDeJeu/ModeTimeAttack.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {
// Both live as long as the program, so regles() and idNiveau() can return a reference even when
// the description has no rules or no identifier.
const DescriptionReglesDuJeu sansRegles;
const std::string sansId;

// Without a bus the event is simply dropped.
void poste(const Evenement& evenement, const Charge& charge = {}) {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(evenement, charge);
}
}  // namespace

std::unique_ptr<Mode> Mode::pour(std::string_view cle) {
    if (cle == TIMEATTACK) return std::make_unique<ModeTimeAttack>();
    if (cle == SURVIE) return std::make_unique<ModeSurvie>();
    return nullptr;
}

Mode::Mode(std::string nom) : Enumeration(std::move(nom)) {}

Mode::~Mode() = default;

// Neither the score nor termine_ is reset here: a new level needs a new Mode from pour.
void Mode::initialiseToi(const DescriptionNiveau& description) {
    description_ = description;
    const std::optional<std::string>& choisie = ConfigurationDuJeu::instance().difficulte;
    // This difficulty is separate from the one the rules start. It is never initialised here, so
    // it does not listen to the bus or merge its table a second time.
    difficulte_ = Difficulte::pour(choisie.value_or(""));
    if (!difficulte_) throw std::invalid_argument("Difficulté inconnue : « " + choisie.value_or("") + " »");
    if (BusDEvenement* bus = BusDEvenement::instance()) {
        for (const Evenement* evenement :
             {&Evenement::CIBLE_BONUS_TOUCHE, &Evenement::CIBLE_MALUS_TOUCHE,
              &Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE, &Evenement::LE_NIVEAU_COMMENCE,
              &Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES, &Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES,
              &Evenement::MAUVAISE_NOTE_JOUEE, &Evenement::BONNE_NOTE_JOUEE})
            bus->ajouteEcouteur(*this, *evenement);
    }
    // Runs once the description and the difficulty are set, so a concrete mode can rely on both.
    // The base version throws.
    faisLInitialisation();
    // A memory or musical level ends by its type's own post: that is the level's one end too.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::NIVEAU_TERMINE);
}

void Mode::stoppeToi() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

// The posted change is the one asked for, not the one applied: at a score of 30, a change of -50
// leaves 0 but is posted as -50. Any fraction of the value is dropped before it is added.
void Mode::ajouteAuScore(double valeur, const AvecNotionDEspace* source, bool lourdePerte) {
    const Score nouveau = score_.plus(static_cast<int>(valeur));
    ModificationDeScore modification(valeur, nouveau.valeur(), source);
    modification.lourdePerte = lourdePerte;
    // Stored before the posting, so a listener that asks for the score during the event gets the
    // new one.
    score_ = nouveau;
    scoreModifie(modification);
}

// The loss is the score times the coefficient, cut toward zero: with a score of 75 and a
// coefficient of 0.5, 37 is taken away and 38 remains.
void Mode::perteLourde(const AvecNotionDEspace* source) {
    const int moitie = score_.fois(Configuration::instance().coefficientPointsMalus).valeur();
    ajouteAuScore(-moitie, source, true);
}

// Goes through ajouteAuScore so that listeners hear of it: a score of 120 posts a change of -120.
// At 0 an event is still posted, with a change of 0.
void Mode::remetLeScoreAZero() { ajouteAuScore(-score_.valeur()); }

// From here to leSurveillantVoitLeLancePierre, the base versions throw; a concrete mode has to
// override those that will be called on it.
void Mode::ajouteAuxVies(int) { throw Exceptions::aImplementer(); }
bool Mode::tempsLimite() const { throw Exceptions::aImplementer(); }
bool Mode::pointsDeVieLimite() const { throw Exceptions::aImplementer(); }
double Mode::tempsRestant() const { throw Exceptions::aImplementer(); }
double Mode::tempsEcoule() const { throw Exceptions::aImplementer(); }
int Mode::pointsDeVie() const { throw Exceptions::aImplementer(); }
int Mode::pointsDeVieInitiaux() const { throw Exceptions::aImplementer(); }
void Mode::faisLInitialisation() { throw Exceptions::aImplementer(); }
void Mode::leSurveillantVoitLeLancePierre() { throw Exceptions::aImplementer(); }

// Dispatches on the event's address; an event that matches no branch is ignored.
void Mode::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    const Configuration& configuration = Configuration::instance();
    if (&evenement == &Evenement::CIBLE_BONUS_TOUCHE) {
        Cible* cible = charge.objet<Cible>();
        // Without a target in the payload the points still count, but the change has no place of
        // origin.
        ajouteAuScore(configuration.nombrePointsBonus, cible ? &cible->hitBox() : nullptr);
    } else if (&evenement == &Evenement::CIBLE_MALUS_TOUCHE) {
        Cible* cible = charge.objet<Cible>();
        // When a malus function is set and the target is known, it replaces the standard penalty
        // entirely, so any loss of points is up to it.
        if (fonctionMalus_ && cible)
            fonctionMalus_(*cible);
        else
            ajouteAuScore(-configuration.nombrePointsMalus, cible ? &cible->hitBox() : nullptr);
    } else if (&evenement == &Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE) {
        leSurveillantVoitLeLancePierre();
    } else if (&evenement == &Evenement::LE_NIVEAU_COMMENCE) {
        leNiveauCommence();
    } else if (&evenement == &Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES) {
        cibleMemoryDifferentesDevoilees();
    } else if (&evenement == &Evenement::CIBLES_MEMORY_IDENTIQUES_DEVOILEES) {
        ajouteAuScore(configuration.nombrePointsBonusEnMemory);
    } else if (&evenement == &Evenement::MAUVAISE_NOTE_JOUEE) {
        mauvaiseNoteJouee();
    } else if (&evenement == &Evenement::BONNE_NOTE_JOUEE) {
        ajouteAuScore(configuration.nombrePointsBonusEnNiveauMusical);
    } else if (&evenement == &Evenement::NIVEAU_TERMINE) {
        // Makes a later annonceLaFin return false, for instance when time runs out after the type
        // has already ended the level.
        termine_ = true;
    }
}

void Mode::cibleMemoryDifferentesDevoilees() { remetLeScoreAZero(); }

void Mode::mauvaiseNoteJouee() { remetLeScoreAZero(); }

// Plays the cut-score sound for a heavy loss only, and skips it when there is no sound factory;
// the event is posted either way.
void Mode::scoreModifie(const ModificationDeScore& modification) {
    if (modification.lourdePerte) {
        if (FabriqueDeSon* fabrique = FabriqueDeSon::instance())
            ConsoleDeMixage::instance().joueBruitage(fabrique->scoreCoupe());
    }
    // Listeners read it as ModificationDeScore, for the posting only.
    ModificationDeScore charge = modification;
    poste(Evenement::SCORE_MODIFIE, Charge::objet(charge));
}

// Returns true only to the call that posted the end, so a caller can tell whether its outcome was
// the one retained. The flag is raised before the posting: a listener that calls back in here
// during the event gets false instead of a second end.
bool Mode::annonceLaFin(const Evenement& fin) {
    if (termine_) return false;
    termine_ = true;
    poste(fin);
    return true;
}

// The reference points into this mode's own copy of the description, or to the shared empty rules;
// it should not be kept beyond the mode.
const DescriptionReglesDuJeu& Mode::regles() const {
    return description_.reglesDuJeu ? *description_.reglesDuJeu : sansRegles;
}

const std::string& Mode::idNiveau() const { return description_.id ? *description_.id : sansId; }
