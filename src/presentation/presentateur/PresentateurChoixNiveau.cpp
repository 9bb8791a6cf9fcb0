/*
 * Builds the level list from three sources: the catalogue gives the chapters and their order, the
 * progress of the chosen difficulty gives the unlocked levels and their records, and each level's
 * partly loaded description gives its rules. The result is one JSON array, handed to the view when
 * the screen is shown. Two view signals lead out of here: one carries an entry that is passed on
 * to a new level presenter, the other a share block that is turned into a web address.
 */
#include "presentation/presentateur/PresentateurChoixNiveau.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/Format.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "social/PartageDeProgression.hpp"
#include "social/PartageSocial.hpp"

namespace {
// What the record line reads of the mode and of a level's time-attack objective.
bool enTimeAttack(const std::string& mode) { return mode == "timeAttack"; }
bool enSurvie(const std::string& mode) { return mode == "survie"; }
}  // namespace

void PresentateurChoixNiveau::vuePrete() {
    garde(_vue->onNiveauChoisi().connect([this](const nlohmann::json& entree) { chargeNiveau(entree); }));
    garde(_vue->onProgressionPartagee().connect(
        [this](const std::string& cible, const nlohmann::json& partage) { progressionPartagee(cible, partage); }));
}

void PresentateurChoixNiveau::affiche(const nlohmann::json& donnees) {
    Presentateur::affiche(donnees);
    // Rebuilt on each showing, so a level unlocked or a record set since the last one is taken in.
    _vue->niveaux(listeDesChapitres());
}

// Loads a level's description at its first request and keeps it for the life of this presenter, so
// a rebuild of the list does not load it again. The reference stays valid while the map grows,
// since std::map does not move its elements.
const DescriptionNiveau& PresentateurChoixNiveau::descriptionPartielle(const std::string& id) {
    auto it = _descriptionsPartielles.find(id);
    if (it == _descriptionsPartielles.end())
        it = _descriptionsPartielles.emplace(id, ChargeurDeNiveau::instance().chargePartiellement(id)).first;
    return it->second;
}

nlohmann::json PresentateurChoixNiveau::listeDesChapitres() {
    const ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
    const std::string difficulte = configuration.difficulte.value_or("");
    const std::string mode = configuration.mode.value_or("");
    nlohmann::json chapitres = nlohmann::json::array();
    ProgressionDifficulte* progression = Progression::instance().pour(difficulte);
    const auto& disponibles = Niveaux::instance().listeNiveaux();
    // Without progress for the difficulty or without a catalogue, the view gets an empty array,
    // not null.
    if (!progression || !disponibles) {
        engine::log::warningLine("PresentateurChoixNiveau") << "no list for the difficulty \"" << difficulte << "\"";
        return chapitres;
    }
    const auto& debloques = progression->niveauxDebloques;
    for (const FicheChapitre& chapitre : *disponibles) {
        nlohmann::json niveaux = nlohmann::json::array();
        for (const auto& fiche : chapitre.niveaux) {
            const std::string& id = fiche->id;
            // The catalogue drives the loop and the unlocked list only filters it, so levels do
            // not appear in the order of their unlocking.
            if (std::find(debloques.begin(), debloques.end(), id) == debloques.end()) continue;
            const DescriptionReglesDuJeu regles =
                descriptionPartielle(id).reglesDuJeu.value_or(DescriptionReglesDuJeu{});
            nlohmann::json informations = nlohmann::json::object();
            const std::string objectif = regles.objectifTimeAttack.value_or("");
            // A level without a stored score still gets a scoreMax of 0, while one without a
            // stored time gets no tempsMin at all; the record test below therefore checks both
            // presence and value.
            if (enTimeAttack(mode) && objectif == "score") {
                const auto s = progression->scoresMaxEnTimeAttack.find(id);
                informations["scoreMax"] = s == progression->scoresMaxEnTimeAttack.end() ? 0 : s->second;
            }
            if (enTimeAttack(mode) && objectif == "temps") {
                const auto t = progression->tempsMinEnTimeAttack.find(id);
                if (t != progression->tempsMinEnTimeAttack.end()) informations["tempsMin"] = t->second;
            }
            if (enSurvie(mode)) {
                const auto s = progression->scoresAAtteindreEnSurvie.find(id);
                const int stocke = s == progression->scoresAAtteindreEnSurvie.end() ? 0 : s->second;
                // A stored target wins over the level's own, and a stored 0 counts as none: 800
                // stored gives 800, 0 stored with 500 in the rules gives 500, and with 0 in both
                // the key is left out.
                const int aAtteindre = stocke != 0 ? stocke : regles.scoreAAtteindre;
                if (aAtteindre > 0) informations["scoreAAtteindre"] = aAtteindre;
            }
            nlohmann::json entree{{"id", id}, {"informations", informations}};
            // The contains test must come first: operator[] on a missing key of this non-const
            // object would insert a null, and get would then throw.
            const bool record = (informations.contains("scoreMax") && informations["scoreMax"].get<int>() > 0) ||
                                (informations.contains("tempsMin") && informations["tempsMin"].get<double>() > 0);
            if (enTimeAttack(mode) && record) {
                nlohmann::json partage{{"idNiveau", id}, {"difficulte", difficulte}, {"mode", mode}};
                if (informations.contains("scoreMax")) partage["scoreMax"] = informations["scoreMax"];
                if (informations.contains("tempsMin")) partage["tempsMin"] = informations["tempsMin"];
                entree["progression"] = partage;
            }
            niveaux.push_back(std::move(entree));
        }
        // A chapter with no unlocked level is left out.
        if (!niveaux.empty()) chapitres.push_back({{"id", chapitre.id}, {"niveaux", std::move(niveaux)}});
    }
    return chapitres;
}

void PresentateurChoixNiveau::chargeNiveau(const nlohmann::json& entree) {
    engine::log::infoLine("PresentateurChoixNiveau") << "level chosen: " << entree.value("id", "");
    // The whole entry travels on; the level presenter reads its id and keeps the rest for a
    // replay.
    donneLaMainA(fabrique().niveau(), entree);
}

void PresentateurChoixNiveau::retourDemande() { donneLaMainA(fabrique().choixModeDeJeu()); }

void PresentateurChoixNiveau::progressionPartagee(const std::string& cible, const nlohmann::json& partage) {
    const std::unique_ptr<PartageSocial> service = PartageSocial::pour(cible);
    if (!service) {
        engine::log::warningLine("PresentateurChoixNiveau")
            << "unknown share target \"" << cible << "\": nothing opened";
        return;
    }
    const std::string message = PartageDeProgression(partage, &Format::temps).message();
    const std::string adresse = service->urlPour(message, Messages::pour("partage.titre.texte"));
    // A share page is a web page: a template turned to another scheme is not followed.
    if (adresse.rfind("https://", 0) != 0) {
        engine::log::warningLine("PresentateurChoixNiveau") << "share address not in https: \"" << adresse << "\"";
        return;
    }
    afficheurDeContenuWeb().affiche(adresse);
}
