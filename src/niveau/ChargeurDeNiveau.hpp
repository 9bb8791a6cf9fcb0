#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "niveau/DescriptionNiveau.hpp"
#include "niveau/FournisseurDUrlDeNiveau.hpp"
#include "ressource/ChargeurDeRessource.hpp"

// Caches every level file of the package at start-up and builds a level's description from it.
class ChargeurDeNiveau {
public:
    static constexpr std::string_view COMMUN = "commun";

    // Exists from the start, without a folder, until start-up calls initialise.
    static ChargeurDeNiveau& instance();
    // A new loader for the level folder of the screen ratio, with an empty cache.
    static void initialise(std::string dossier);

    explicit ChargeurDeNiveau(std::string dossier = "");
    ChargeurDeNiveau(const ChargeurDeNiveau&) = delete;
    ChargeurDeNiveau& operator=(const ChargeurDeNiveau&) = delete;

    // One batch: "commun", then every catalogue level in order, those in the package only. Once
    // they have arrived, each level is read once: a file that is not a JSON object, or whose
    // "morceaux" are of the wrong kind, is told on stderr and left out, so that level is not
    // available; a point coordinate that is not a number is told too. Then termine runs.
    void assureNiveauxEnCache(std::function<void()> termine = {});

    // "commun" with the level read over it; a new description at every call.
    DescriptionNiveau charge(std::string_view id) const;
    // The level's identifier and rules, from its file alone.
    DescriptionNiveau chargePartiellement(std::string_view id) const;
    bool peutCharger(std::string_view id) const;

    const FournisseurDUrlDeNiveau& fournisseurDUrlDeNiveau() const { return fournisseur_; }
    ChargeurDeRessource& chargeurDeRessource() { return cache_; }
    const ChargeurDeRessource& chargeurDeRessource() const { return cache_; }

private:
    void verifieLesNiveaux();
    const nlohmann::json* document(std::string_view id) const;
    DescriptionNiveau commun() const;

    FournisseurDUrlDeNiveau fournisseur_;
    ChargeurDeRessource cache_;
};
