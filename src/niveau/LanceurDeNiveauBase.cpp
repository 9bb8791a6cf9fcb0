#include "niveau/LanceurDeNiveauBase.hpp"

#include <algorithm>
#include <stdexcept>

#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "monde/Monde.hpp"
#include "outils/Exceptions.hpp"
#include "outils/Jongleur.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"

LanceurDeNiveauBase::~LanceurDeNiveauBase() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void LanceurDeNiveauBase::prepareLancement(const DescriptionNiveau& niveau, std::function<void()> termine) {
    niveau_ = niveau;
    chargeLesImages(std::move(termine));
}

void LanceurDeNiveauBase::chargeLesImages(std::function<void()> termine) {
    if (termine) termine();
}

std::vector<std::string> LanceurDeNiveauBase::imagesManquantes(const DescriptionNiveau&) const { return {}; }

std::vector<std::string> LanceurDeNiveauBase::imagesNecessaires(const DescriptionNiveau& niveau) {
    std::vector<std::string> noms;
    const auto ajoute = [&noms](const std::optional<std::string>& nom) {
        if (nom && !nom->empty() && std::find(noms.begin(), noms.end(), *nom) == noms.end()) noms.push_back(*nom);
    };
    ajoute(niveau.decor);
    if (niveau.figurants)
        for (const DescriptionObjet& figurant : *niveau.figurants) ajoute(figurant.groupe);
    if (niveau.surveillant) ajoute(niveau.surveillant->groupe);
    if (niveau.cibles)
        for (const DescriptionCible& cible : *niveau.cibles) ajoute(cible.groupe);
    if (niveau.lancePierre) {
        ajoute(niveau.lancePierre->groupe);
        ajoute(niveau.lancePierre->viseur.groupe);
    }
    if (niveau.projectile) ajoute(niveau.projectile->groupe);
    return noms;
}

bool LanceurDeNiveauBase::lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) {
    const std::string id = niveau.id.value_or("");
    // Refused before anything is counted or built: objects cannot be made without their pictures.
    const std::vector<std::string> manquantes = imagesManquantes(niveau);
    if (!manquantes.empty()) {
        auto ligne = engine::log::errorLine("LanceurDeNiveau");
        ligne << "niveau « " << id << " » refusé, images absentes :";
        for (const std::string& nom : manquantes) ligne << " " << nom;
        return false;
    }
    const std::unique_ptr<Difficulte> difficulte = Difficulte::pour(configuration.difficulte.value_or(""));
    if (!difficulte) {
        engine::log::errorLine("LanceurDeNiveau")
            << "niveau « " << id << " » refusé : difficulté inconnue « " << configuration.difficulte.value_or("") << " »";
        return false;
    }

    difficulte->progression().compteursJoue[id] += 1;
    Jongleur::initialise();
    lance_ = true;
    if (BusDEvenement* bus = BusDEvenement::instance()) {
        bus->ajouteEcouteur(*this, Evenement::ELEMENT_ACTIVE);
        bus->ajouteEcouteur(*this, Evenement::ELEMENT_DESACTIVE);
    }
    try {
        ApplicateurDesReglesDuJeu::initialise(niveau, configuration);
        EcouteurDeCommandeUtilisateur::initialise();
        EcouteurDImpactDeTir::initialise();
        Monde::initialise(niveau);
        Monde::courant()->activeToi();
    } catch (const std::exception& erreur) {
        engine::log::errorLine("LanceurDeNiveau") << "niveau « " << id << " » refusé : " << erreur.what();
        demonte();
        if (Monde::courant()) Monde::stoppe();
        videLAffichage();
        return false;
    }
    return true;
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

void LanceurDeNiveauBase::demonte() {
    Jongleur::stoppe();
    ApplicateurDesReglesDuJeu::stoppe();
    EcouteurDeCommandeUtilisateur::stoppe();
    EcouteurDImpactDeTir::stoppe();
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
    lance_ = false;
}

void LanceurDeNiveauBase::quitte() {
    const bool etaitLance = lance_;
    demonte();
    if (etaitLance)
        if (Monde* monde = Monde::courant()) monde->desactiveToi();
    Progression::instance().sauvegardeToi();
    videLAffichage();
}

void LanceurDeNiveauBase::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    if (&evenement == &Evenement::ELEMENT_ACTIVE)
        elementActive(charge);
    else if (&evenement == &Evenement::ELEMENT_DESACTIVE)
        elementDesactive(charge);
}

void LanceurDeNiveauBase::elementActive(const Charge&) { throw Exceptions::aImplementer(); }

void LanceurDeNiveauBase::elementDesactive(const Charge&) { throw Exceptions::aImplementer(); }
