#pragma once

#include <map>
#include <memory>
#include <string>

#include "niveau/DescriptionNiveau.hpp"
#include "presentation/presentateur/Presentateur.hpp"
#include "presentation/vue/VueChoixNiveau.hpp"

// The level list of the chosen difficulty and mode: the unlocked levels by chapter, in catalogue
// order, each with the record line of the mode. Back goes to the mode choice.
class PresentateurChoixNiveau : public Presentateur {
public:
    std::shared_ptr<VueChoixNiveau> _vue;
    Vue& vue() override { return *_vue; }
    void affiche(const nlohmann::json& donnees = nullptr) override;

    // The chapters of the list, from the catalogue, the progress and the settings' choices.
    nlohmann::json listeDesChapitres();
    // Hands the entry over to a new level presenter.
    void chargeNiveau(const nlohmann::json& entree);
    // Opens the target's share page for the record; an unknown target opens nothing.
    void progressionPartagee(const std::string& cible, const nlohmann::json& partage);

protected:
    void vuePrete() override;
    void retourDemande() override;

private:
    const DescriptionNiveau& descriptionPartielle(const std::string& id);

    std::map<std::string, DescriptionNiveau> _descriptionsPartielles;
};
