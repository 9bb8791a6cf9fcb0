/*
 * Draws a rule at random, announces it on the bus and judges hit targets by it until the next
 * draw. niveauPret makes the first draw; after that the expiry of each timer calls
 * changementDeRegle, which arms the following one. regleCourante_ links the two halves: the draws
 * write it and decide reads it.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauAvecAnnonce.hpp"

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/FournisseurDeChronometre.hpp"
#include "objet/cible/Cible.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauSansSurveillant.hpp"
#include "reglesDuJeu/typeDeNiveau/SpecificationRegle.hpp"

namespace {
// The standard verdict, for an announcement level with nothing announced.
class VerdictStandard : public NiveauStandard {
public:
    using NiveauStandard::decideParLEtat;
};
}  // namespace

NiveauAvecAnnonce::NiveauAvecAnnonce() : TypeDeNiveau("Avec annonce") {}

NiveauAvecAnnonce::~NiveauAvecAnnonce() { stoppeLesChronometres(); }

void NiveauAvecAnnonce::stoppeLesChronometres() {
    if (chronometre_) chronometre_->stoppe();
}

void NiveauAvecAnnonce::faisLInitialisation() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::CIBLE_TOUCHEE);
    NiveauSansSurveillant::initialisationSansSurveillant(mode());
}

void NiveauAvecAnnonce::stoppeToi() {
    TypeDeNiveau::stoppeToi();
    stoppeLesChronometres();
}

void NiveauAvecAnnonce::niveauPret() {
    TypeDeNiveau::niveauPret();
    changementDeRegle();
}

void NiveauAvecAnnonce::changementDeRegle() {
    const auto& regles = this->regles().changementsDeRegles;
    // Leaves regleCourante_ empty and no timer armed, so the standard verdict holds for the whole
    // level.
    if (regles.empty()) return;
    regleCourante_ = regles[GestionnaireDAleas::instance().entierAleatoire(static_cast<int>(regles.size()))];
    // The event borrows its text, so the fallback is static and outlives the call.
    static const std::string aucuneCle;
    const std::string& cle = regleCourante_->cleMessage() ? *regleCourante_->cleMessage() : aucuneCle;
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::REGLE_CHANGEE, Charge::texteEmprunte(cle));
    const Intervalle& frequence = Configuration::instance().frequenceChangementDeRegle;
    const double duree = GestionnaireDAleas::instance().nombreAleatoire(frequence.min, frequence.max);
    // One pending timer: the one that expires is replaced by the next.
    std::unique_ptr<Chronometre> ancien = std::move(chronometre_);
    chronometre_ = FournisseurDeChronometre::instance().changementDeRegle(duree, [this] { changementDeRegle(); });
    chronometre_->demarre();
    if (ancien) ancien->stoppe();
    // This function may be running inside the old timer's callback, so destroying that timer here
    // would free the closure in use. It is parked until the next change, when this assignment
    // destroys the one parked before it.
    ancienChronometre_ = std::move(ancien);
}

void NiveauAvecAnnonce::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    TypeDeNiveau::evenementSurvenu(evenement, charge);
    if (&evenement != &Evenement::CIBLE_TOUCHEE) return;
    if (Cible* cible = charge.objet<Cible>()) decide(*cible);
}

void NiveauAvecAnnonce::decide(Cible& cible) {
    if (!regleCourante_) {
        VerdictStandard::decideParLEtat(cible);
        return;
    }
    const auto critere = SpecificationRegle::pour(*regleCourante_);
    // A rule for which no criterion exists gives malus, like a criterion that is not met.
    if (critere && critere->estSatisfaitePar(cible))
        cible.tuEsToucheeEnBonus();
    else
        cible.tuEsToucheeEnMalus();
}
