/*
 * Carries a level from picture loading to teardown by switching shared services in a fixed order:
 * play counter, clock, bus subscription, rules, input listeners, then the world. The subscription
 * comes before the world is activated, so that elements announced during activation reach
 * elementActive. quitte stops clock, rules and input before it deactivates the world, then saves
 * and runs the last hook.
 */
#include "niveau/LanceurDeNiveauBase.hpp"

#include <exception>

#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "monde/Monde.hpp"
#include "outils/AvecApparence.hpp"
#include "outils/Exceptions.hpp"
#include "outils/Jongleur.hpp"

// Covers a launcher destroyed without quitte: the bus must not keep a listener that is gone.
LanceurDeNiveauBase::~LanceurDeNiveauBase() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void LanceurDeNiveauBase::prepareLancement(const DescriptionNiveau& niveau, std::function<void()> pret) {
    // Stored before loading starts, because the callback may run at once and call lance, which
    // reads it.
    niveau_ = niveau;
    chargeLesImages(niveau, std::move(pret));
}

void LanceurDeNiveauBase::chargeLesImages(const DescriptionNiveau&, std::function<void()> pret) {
    if (pret) pret();
}

void LanceurDeNiveauBase::lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) {
    const DescriptionNiveau& decrit = niveau_ ? *niveau_ : niveau;
    compteLaPartie(decrit, configuration);
    Jongleur::initialise();
    BusDEvenement* bus = BusDEvenement::instance();
    if (bus) {
        bus->ajouteEcouteur(*this, Evenement::ELEMENT_ACTIVE);
        bus->ajouteEcouteur(*this, Evenement::ELEMENT_DESACTIVE);
    }
    installeLesRegles(niveau, configuration);
    EcouteurDeCommandeUtilisateur::initialise();
    EcouteurDImpactDeTir::initialise();
    // Only the building and activation of the world are guarded; an exception from an earlier step
    // reaches the caller.
    try {
        Monde::initialise(niveau);
        Monde::courant()->activeToi();
    } catch (const std::exception& erreur) {
        // A level whose pictures or slingshot are broken shows what it could build, and no crash.
        engine::log::errorLine("LanceurDeNiveau")
            << "le niveau « " << niveau.id.value_or("") << " » ne peut pas être construit : " << erreur.what();
    }
    // Set after a failed build too, so quitte still deactivates a world that is current.
    lance_ = true;
    apresLancement();
}

void LanceurDeNiveauBase::demarre() {
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->demarre();
}

void LanceurDeNiveauBase::pause() {
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->pause();
    EcouteurDeCommandeUtilisateur::pause();
}

void LanceurDeNiveauBase::reprends() {
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->reprends();
    EcouteurDeCommandeUtilisateur::reprends();
}

void LanceurDeNiveauBase::quitte() {
    if (quitte_) return;
    // Set before the teardown, so a call made again from within it returns at once and the
    // progression is saved once.
    quitte_ = true;
    Jongleur::stoppe();
    arreteLesRegles();
    EcouteurDeCommandeUtilisateur::stoppe();
    EcouteurDImpactDeTir::stoppe();
    // From here on, an ELEMENT_DESACTIVE posted while the world is deactivated no longer reaches
    // elementDesactive.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
    if (lance_)
        if (Monde* monde = Monde::courant()) monde->desactiveToi();
    sauvegardeLaProgression();
    apresQuitte();
}

void LanceurDeNiveauBase::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    // Events are told apart by address, so a copy of one of these constants would match neither
    // branch. A payload that yields no AvecApparence is ignored.
    if (&evenement == &Evenement::ELEMENT_ACTIVE) {
        if (AvecApparence* element = charge.objet<AvecApparence>()) elementActive(*element);
    } else if (&evenement == &Evenement::ELEMENT_DESACTIVE) {
        if (AvecApparence* element = charge.objet<AvecApparence>()) elementDesactive(*element);
    }
}

void LanceurDeNiveauBase::elementActive(AvecApparence&) { throw Exceptions::aImplementer(); }

void LanceurDeNiveauBase::elementDesactive(AvecApparence&) { throw Exceptions::aImplementer(); }
